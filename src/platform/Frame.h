#pragma once

#include <QGroupBox>

namespace corvanta {

// A frame (group box) that paints itself in bands of a few rows. Around an opaque child, a
// frame's stretched edges are fills of two strips per row, and Qt's raster engine hands any
// fill of more than about 96 strips to its global thread pool, which starts a thread per core
// the first time. Clipped to bands, each fill stays below that, so the first paint of the
// title screen starts no thread; every pixel comes out as it would unbanded.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvanta
