/*
 * Lays out the sheet's text in a fixed-pitch font on a PDF in a temporary file, then hands that
 * file to the PrintQueue when the document ends. printer() asks the queue once per document and
 * keeps either the choice or the failure. beginDocument opens the file, writer and painter on the
 * first drawing. print and printLine move a pen through device units and start new pages as
 * needed. endDoc submits the job, and reset clears everything so the next document starts afresh.
 */
#include "print/QtPrinterDevice.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryFile>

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

// Matches on substrings of the lowercased name, in the order letter, legal, a4.
// "na_letter_8.5x11in" gives Letter and "iso_a4_210x297mm" gives A4; an empty or unknown name goes
// by the locale.
QPageSize paperFor(const std::string& media) {
    const QString name = QString::fromStdString(media).toLower();
    if (name.contains(QLatin1String("letter"))) {
        return {QPageSize::Letter};
    }
    if (name.contains(QLatin1String("legal"))) {
        return {QPageSize::Legal};
    }
    if (name.contains(QLatin1String("a4"))) {
        return {QPageSize::A4};
    }
    return {QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                               : QPageSize::A4};
}

QtPrinterDevice::QtPrinterDevice(PrintQueue& queue)
    : queue_(queue)
    , font_(sheetFont(12)) {}

QtPrinterDevice::~QtPrinterDevice() {
    reset();
}

const PrinterChoice& QtPrinterDevice::printer() {
    // The failure is kept too, so a missing printer is rethrown without asking the queue again
    // until reset.
    if (!printer_ && !noPrinter_) {
        try {
            printer_ = queue_.defaultPrinter();
        } catch (const Failure& failure) {
            noPrinter_ = failure;
        }
    }
    if (noPrinter_) {
        throw *noPrinter_;
    }
    return *printer_;
}

void QtPrinterDevice::beginDocument() {
    // Asked before the active check, so a kept failure throws on every drawing call.
    const PrinterChoice& chosen = printer();
    // Already open: the pen position carries on where it was.
    if (painter_.isActive()) {
        return;
    }
    file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                             QStringLiteral("/corvanta-sheet-XXXXXX.pdf"));
    if (!file_->open()) {
        const QString why = file_->errorString();
        // reset also forgets the printer choice, so the next document asks the queue again.
        reset();
        throw failure::printer("The sheet could not be laid out: no temporary file (" +
                               why.toStdString() + ").");
    }
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setTitle(QString::fromLatin1(kJobTitle));
    writer_->setCreator(QStringLiteral("Corvanta"));
    writer_->setPageLayout(QPageLayout(paperFor(chosen.media), QPageLayout::Portrait,
                                       kMarginsMillimetres, QPageLayout::Millimeter));
    if (!painter_.begin(writer_.get())) {
        reset();
        throw failure::printer("The sheet could not be laid out for the printer \"" + chosen.name +
                               "\".");
    }
    x_ = 0;
    y_ = 0;
    // Fitting needs the painter's active device for its metrics, so it runs after begin.
    fitFont();
}

void QtPrinterDevice::fitFont() {
    font_ = sheetFont(fontPoints_);
    // Before a document is open, only the point size is recorded; narrowing waits for
    // beginDocument.
    if (!painter_.isActive()) {
        return;
    }
    // At 13.8 pt a fixed-pitch line of 78 characters is wider than A4 or Letter paper: keep the
    // size, and narrow the face just enough that every line fits between the margins.
    QPaintDevice* device = painter_.device();
    const double available = painter_.viewport().width();
    const double needed = kSheetColumns * QFontMetricsF(font_, device).horizontalAdvance('M');
    if (needed > available) {
        // If 78 columns need 200 units but 180 are available, the stretch becomes 90 (per cent).
        font_.setStretch(static_cast<int>(100.0 * available / needed));
    }
    painter_.setFont(font_);
    // The pitch is converted from device pixels to points: an advance of 100 at 1200 dpi gives 6
    // pt.
    pitchPoints_ =
        QFontMetricsF(font_, device).horizontalAdvance('M') * 72.0 / device->logicalDpiX();
}

void QtPrinterDevice::setFontSize(double points) {
    // Called so that a missing printer throws before the size changes.
    printer();
    fontPoints_ = points;
    fitFont();
}

void QtPrinterDevice::draw(std::string_view text) {
    beginDocument();
    const QFontMetricsF metrics(font_, painter_.device());
    // A lone carriage return, or one inside a text, moves nothing on the page.
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.remove(QLatin1Char('\r'));

    // A line that would run past the bottom of the page starts the next page.
    if (x_ == 0 && y_ > 0 && y_ + metrics.height() > painter_.viewport().height()) {
        if (!writer_->newPage()) {
            throw failure::printer("The sheet could not continue on a new page.");
        }
        y_ = 0;
    }
    // drawText places the baseline, so the ascent is added to reach the line's top.
    painter_.drawText(QPointF(x_, y_ + metrics.ascent()), shown);
    x_ += metrics.horizontalAdvance(shown);
}

void QtPrinterDevice::print(std::string_view text) {
    draw(text);
}

void QtPrinterDevice::printLine(std::string_view text) {
    draw(text);
    x_ = 0;
    // Uses the current font's spacing, so a size change between lines affects the gap to the next
    // line.
    y_ += QFontMetricsF(font_, painter_.device()).lineSpacing();
}

void QtPrinterDevice::endDoc() {
    // Whatever happens here, the document ends: the next one asks for the printer again.
    struct EndOfDocument {
        QtPrinterDevice& device;
        // Runs on a normal return and when an exception leaves endDoc alike.
        ~EndOfDocument() { device.reset(); }
    } end{*this};

    // Throws the kept failure when there is no printer, even when nothing was drawn.
    const PrinterChoice chosen = printer();
    if (!painter_.isActive()) {
        return; // nothing was printed: no job
    }
    // The flush makes the file complete on disk before CUPS reads it by name.
    if (!painter_.end() || !file_->flush()) {
        throw failure::printer("The sheet could not be laid out for the printer \"" + chosen.name +
                               "\".");
    }
    // The temporary file is removed only after submit returns, when the guard runs reset.
    queue_.submit(chosen, file_->fileName().toStdString(), kJobTitle);
}

void QtPrinterDevice::reset() {
    if (painter_.isActive()) {
        painter_.end();
    }
    writer_.reset();
    file_.reset(); // removes the temporary file
    // Both are cleared, so the next printer() call asks the queue again.
    printer_.reset();
    noPrinter_.reset();
}

} // namespace corvanta
