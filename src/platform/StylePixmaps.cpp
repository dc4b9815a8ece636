/*
 * Puts the Fusion style's group-box frame picture into Qt's pixmap cache under the key a load of
 * that path would use, so the style finds it already there. loadCacheKey builds the key from the
 * path, modification time, size and type, each encoded by cacheHex. groupBoxFramePicture supplies
 * the picture: prebuilt pixels when the file matches, otherwise a PNG decode.
 */
#include "platform/StylePixmaps.h"

#include "platform/BakedStylePixmaps.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace corvanta {
namespace {

// A number as QPixmap::load writes it into its cache key: each byte from the lowest, its low
// hex digit first.
template <typename Number> QString cacheHex(Number number) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString text;
    // For the unsigned 0x1234, the bytes 34, 12, 00, 00 give "43", "21", "00", "00", so the text
    // is "43210000".
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte) {
        const auto bits =
            static_cast<unsigned>((static_cast<quint64>(number) >> (8 * byte)) & 0xff);
        text += QLatin1Char(kDigits[bits & 0xf]);
        text += QLatin1Char(kDigits[bits >> 4]);
    }
    return text;
}

// The key under which QPixmap::load(path) looks for the picture in the pixmap cache.
QString loadCacheKey(const QFileInfo& file) {
    // The type field of the key is always 0 here.
    constexpr unsigned kPixmapType = 0;
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           cacheHex(static_cast<unsigned>(file.lastModified().toSecsSinceEpoch())) +
           cacheHex(static_cast<quint64>(file.size())) + cacheHex(kPixmapType);
}

} // namespace

QPixmap preloadStylePixmaps() {
    const QStyle* style = QApplication::style();
    // Any style other than Fusion (compared ignoring case) gets nothing cached and a null picture.
    if (style == nullptr ||
        style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    const QFileInfo file(QString::fromLatin1(baked::kGroupBoxFramePath));
    QPixmap frame = groupBoxFramePicture(file.absoluteFilePath());
    // A null picture is never cached, so the style then loads the file itself.
    if (!frame.isNull()) {
        QPixmapCache::insert(loadCacheKey(file), frame);
    }
    return frame;
}

QPixmap groupBoxFramePicture(const QString& path) {
    const QFileInfo picture(path);
    // Both size and modification time must match before the prebuilt pixels are used; either
    // difference means the file is decoded now.
    if (picture.size() == baked::kGroupBoxFrameFileSize &&
        picture.lastModified().toSecsSinceEpoch() == baked::kGroupBoxFrameFileTime) {
        return QPixmap::fromImage(QImage(
            baked::kGroupBoxFramePixels, baked::kGroupBoxFrameWidth, baked::kGroupBoxFrameHeight,
            baked::kGroupBoxFrameBytesPerLine, baked::kGroupBoxFrameFormat));
    }
    QImageReader reader(path, "png");
    // With detection off, the reader uses only the "png" format named above and does not probe by
    // content.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace corvanta
