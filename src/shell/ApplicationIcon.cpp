#include "shell/ApplicationIcon.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTimer>

namespace corvanta {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        // Kept as raw RGBA pixels: shown without a decoder, so no image format plugin is loaded.
        QFile file(QStringLiteral(":/icons/corvanta-%1.rgba").arg(size));
        if (!file.open(QIODevice::ReadOnly) || file.size() != qint64{4} * size * size) {
            continue;
        }
        const QByteArray pixels = file.readAll();
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image)); // copies the pixels
    }
    return icon;
}

void setApplicationIconSoon() {
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(applicationIcon()); });
}

} // namespace corvanta
