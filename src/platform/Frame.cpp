#include "platform/Frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace corvanta {

Frame::Frame(QWidget* parent)
    : QGroupBox(parent) {}

Frame::Frame(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

void Frame::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    for (int top = 0; top < height(); top += kBandRows) {
        painter.save();
        painter.setClipRect(QRect(0, top, width(), kBandRows), Qt::IntersectClip);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        painter.restore();
    }
}

} // namespace corvanta
