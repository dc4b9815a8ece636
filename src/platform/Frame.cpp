#include "platform/Frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace corvanta {
namespace {

// Two strips a row make at most 32 per fill, well below the 96 that go to the thread pool.
constexpr int kBandRows = 16;

} // namespace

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
