#include "platform/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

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
