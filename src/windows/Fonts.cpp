#include "windows/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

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

} // namespace

bool captionFits(const QWidget* control) {
    const Caption caption = captionOf(control);
    return caption.text.isEmpty() || captionWidth(control->font(), caption.text) <= caption.room;
}

void shrinkCaptionsToFit(QWidget* root) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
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
