#include "platform/StylePixmaps.h"

#include "platform/BakedStylePixmaps.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

const QString kGroupBoxFrame = QString::fromLatin1(baked::kGroupBoxFramePath);

// The picture as the style itself would have it: the file decoded, in the pixmap's own format.
QImage decoded(const QString& path) {
    QImageReader reader(path, "png");
    return QPixmap::fromImage(reader.read()).toImage();
}

TEST(StylePixmapsTest, TheStylesFramePictureComesAsItsOwnPixels) {
    const QImage picture = groupBoxFramePicture(kGroupBoxFrame).toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture, decoded(kGroupBoxFrame));
}

TEST(StylePixmapsTest, AnyOtherPictureIsDecodedFromItsFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A different frame picture, as a newer Qt might bring: its own pixels, not the built-in.
    QImage other(decoded(kGroupBoxFrame));
    other.fill(QColor(10, 20, 30, 128));
    const QString path = dir.filePath(QStringLiteral("fusion_groupbox.png"));
    ASSERT_TRUE(other.save(path, "PNG"));
    EXPECT_EQ(groupBoxFramePicture(path).toImage(), decoded(path));
    EXPECT_NE(groupBoxFramePicture(path).toImage(), decoded(kGroupBoxFrame));

    EXPECT_TRUE(groupBoxFramePicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

TEST(StylePixmapsTest, TheStyleLoadsThePreloadedPictureFromItsCache) {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        GTEST_SKIP() << "the frames are the Fusion style's";
    }
    QPixmapCache::clear();
    const QPixmap preloaded = preloadStylePixmaps();
    ASSERT_FALSE(preloaded.isNull());
    // The style loads the picture with QPixmap::load, which looks in the cache first.
    const QPixmap loaded(kGroupBoxFrame);
    EXPECT_EQ(loaded.cacheKey(), preloaded.cacheKey()) << "found in the cache, not read again";
    EXPECT_EQ(loaded.toImage(), decoded(kGroupBoxFrame));
}

} // namespace
} // namespace corvanta
