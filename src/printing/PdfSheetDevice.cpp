#include "printing/PdfSheetDevice.h"

#include "core/Translation.h"
#include "printing/SheetDestination.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>

namespace corvanta {
namespace {

// Margins that every printer can print within.
const QMarginsF kMarginsMillimetres(15, 15, 15, 15);

} // namespace

QFont sheetFont(double points) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

PdfSheetDevice::PdfSheetDevice(SheetDestination& destination)
    : destination_(destination)
    , font_(sheetFont(12)) {}

PdfSheetDevice::~PdfSheetDevice() {
    reset();
}

void PdfSheetDevice::checkDestination() {
    if (!paper_ && !noDestination_) {
        try {
            paper_ = destination_.paper();
        } catch (const Failure& failure) {
            noDestination_ = failure;
        }
    }
    if (noDestination_) {
        throw *noDestination_;
    }
}

void PdfSheetDevice::beginDocument() {
    checkDestination();
    if (painter_.isActive()) {
        return;
    }
    pdf_.setData(QByteArray());
    pdf_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&pdf_);
    writer_->setTitle(sheetTitle());
    writer_->setCreator(QStringLiteral("Corvanta"));
    writer_->setPageLayout(
        QPageLayout(*paper_, QPageLayout::Portrait, kMarginsMillimetres, QPageLayout::Millimeter));
    if (!painter_.begin(writer_.get())) {
        reset();
        throw failure::printer(translate("Sheet", "The sheet could not be laid out."));
    }
    x_ = 0;
    y_ = 0;
    fitFont();
}

void PdfSheetDevice::fitFont() {
    font_ = sheetFont(fontPoints_);
    if (!painter_.isActive()) {
        return;
    }
    // At 13.8 pt a fixed-pitch line of 78 characters (more where a language writes its labels
    // out in longer words) is wider than A4 or Letter paper: keep the size, and narrow the face
    // just enough that every line fits between the margins.
    QPaintDevice* device = painter_.device();
    const double available = painter_.viewport().width();
    const double needed = lineWidth_ * QFontMetricsF(font_, device).horizontalAdvance('M');
    if (needed > available) {
        font_.setStretch(static_cast<int>(100.0 * available / needed));
    }
    painter_.setFont(font_);
    pitchPoints_ =
        QFontMetricsF(font_, device).horizontalAdvance('M') * 72.0 / device->logicalDpiX();
}

void PdfSheetDevice::setLineWidth(int characters) {
    lineWidth_ = std::max(characters, kSheetColumns);
    fitFont();
}

void PdfSheetDevice::setFontSize(double points) {
    checkDestination();
    fontPoints_ = points;
    fitFont();
}

void PdfSheetDevice::draw(std::string_view text) {
    beginDocument();
    const QFontMetricsF metrics(font_, painter_.device());
    // A lone carriage return, or one inside a text, moves nothing on the page.
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.remove(QLatin1Char('\r'));

    // A line that would run past the bottom of the page starts the next page.
    if (x_ == 0 && y_ > 0 && y_ + metrics.height() > painter_.viewport().height()) {
        if (!writer_->newPage()) {
            throw failure::printer(
                translate("Sheet", "The sheet could not continue on a new page."));
        }
        y_ = 0;
    }
    painter_.drawText(QPointF(x_, y_ + metrics.ascent()), shown);
    x_ += metrics.horizontalAdvance(shown);
}

void PdfSheetDevice::print(std::string_view text) {
    draw(text);
}

void PdfSheetDevice::printLine(std::string_view text) {
    draw(text);
    x_ = 0;
    y_ += QFontMetricsF(font_, painter_.device()).lineSpacing();
}

void PdfSheetDevice::endDoc() {
    // Whatever happens here, the document ends: the next one asks its destination again.
    struct EndOfDocument {
        PdfSheetDevice& device;
        ~EndOfDocument() { device.reset(); }
    } end{*this};

    checkDestination();
    if (!painter_.isActive()) {
        return; // nothing was printed: nothing to hand on
    }
    if (!painter_.end()) {
        throw failure::printer(translate("Sheet", "The sheet could not be laid out."));
    }
    writer_.reset();
    pdf_.close();
    destination_.deliver(pdf_.data());
}

void PdfSheetDevice::reset() {
    if (painter_.isActive()) {
        painter_.end();
    }
    writer_.reset();
    pdf_.close();
    pdf_.setData(QByteArray());
    paper_.reset();
    noDestination_.reset();
}

} // namespace corvanta
