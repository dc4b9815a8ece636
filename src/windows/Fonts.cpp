#include "windows/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <algorithm>

namespace corvanta {

void installFontSubstitutes() {
    // Arial and Times New Roman map to the Liberation faces through fontconfig already; the
    // narrow sans face of the planner window needs saying.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif")});
}

namespace {

// The room a control's one-line caption has, and the caption; an empty caption needs none.
struct Caption {
    QString text;
    int room = 0;
};

Caption captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText) {
            return {};
        }
        return {label->text(), label->width()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return {button->text(), button->width() - 2 * margin};
    }
    return {};
}

int captionWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// Widens the control to the left, its right edge kept, by up to `more` pixels of the free room
// there: up to its nearest sibling to the left in the same rows, or just inside its parent.
void growLeft(QWidget* control, int more) {
    constexpr int kGap = 2;
    const QRect place = control->geometry();
    int limit = kGap;
    for (const QObject* child : control->parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == control || sibling->isHidden() ||
            sibling->isWindow()) {
            continue;
        }
        const QRect other = sibling->geometry();
        const bool sameRows = other.top() <= place.bottom() && other.bottom() >= place.top();
        if (sameRows && other.right() < place.left()) {
            limit = std::max(limit, other.right() + 1 + kGap);
        }
    }
    const int left = std::max(limit, place.left() - more);
    if (left < place.left()) {
        control->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
    }
}

} // namespace

void fitCaptionKind(const char* name, const QList<QWidget*>& kind) {
    for (QWidget* control : kind) {
        control->setProperty(kCaptionKind, QString::fromLatin1(name));
    }
    bool allFit = true;
    for (QWidget* control : kind) {
        const Caption caption = captionOf(control);
        const int needed = captionWidth(control->font(), caption.text);
        if (needed > caption.room) {
            growLeft(control, needed - caption.room);
            allFit = allFit && captionFits(control);
        }
    }
    if (allFit || kind.isEmpty()) {
        return;
    }
    // One size for the kind: the largest, in quarter points, at which every caption fits.
    double points = kind.constFirst()->font().pointSizeF();
    auto fitsAt = [&kind](double size) {
        return std::all_of(kind.begin(), kind.end(), [size](const QWidget* control) {
            QFont font = control->font();
            font.setPointSizeF(size);
            const Caption caption = captionOf(control);
            return captionWidth(font, caption.text) <= caption.room;
        });
    };
    while (points - 0.25 >= kSmallestKindPoints && !fitsAt(points)) {
        points -= 0.25;
    }
    for (QWidget* control : kind) {
        QFont font = control->font();
        font.setPointSizeF(points);
        control->setFont(font);
    }
}

bool captionFits(const QWidget* control) {
    const Caption caption = captionOf(control);
    return caption.text.isEmpty() || captionWidth(control->font(), caption.text) <= caption.room;
}

void shrinkCaptionsToFit(QWidget* root) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (control->property(kCaptionKind).isValid()) {
            continue;
        }
        const Caption caption = captionOf(control);
        if (caption.text.isEmpty()) {
            continue;
        }
        QFont font = control->font();
        if (captionWidth(font, caption.text) <= caption.room) {
            continue;
        }
        while (font.pointSizeF() - 0.25 >= kSmallestCaptionPoints &&
               captionWidth(font, caption.text) > caption.room) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
        }
        control->setFont(font);
    }
}

void shrinkFontToFit(QLabel* label) {
    QFont font = label->font();
    const QRect box(QPoint(0, 0), label->size());
    const int flags = Qt::TextWordWrap | static_cast<int>(label->alignment());
    while (font.pointSizeF() > 6) {
        const QFontMetrics metrics(font);
        // A word wider than the label sticks out of the wrapped text's bounds too.
        if (box.contains(metrics.boundingRect(box, flags, label->text()))) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
}

} // namespace corvanta
