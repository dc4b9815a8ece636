#include "windows/ApplicationIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>

namespace corvanta {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        // Kept as raw RGBA pixels, stored uncompressed: shown without a decoder (so no image
        // format plugin is loaded) and read in place.
        const QResource pixels(QStringLiteral(":/icons/corvanta-%1.rgba").arg(size));
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64{4} * size * size) {
            continue;
        }
        const QImage image(pixels.data(), size, size, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image)); // copies the pixels
    }
    return icon;
}

void setApplicationIconSoon() {
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(applicationIcon()); });
}

} // namespace corvanta
