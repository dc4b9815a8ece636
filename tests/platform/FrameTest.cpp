#include "platform/Frame.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace corvanta {
namespace {

int threadsRunning() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

struct FrameCase {
    const char* what;
    const char* caption;
    bool opaqueChild;
};

// A silver window holding one tall frame, as given, with or without an opaque box inside.
template <typename FrameType> std::unique_ptr<QWidget> windowWith(const FrameCase& shape) {
    auto window = std::make_unique<QWidget>();
    window->resize(220, 260);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    auto* frame = new FrameType(window.get());
    frame->setTitle(QString::fromLatin1(shape.caption));
    frame->setGeometry(10, 10, 200, 240);
    if (shape.opaqueChild) {
        auto* box = new QLineEdit(QStringLiteral("1795"), frame);
        box->setGeometry(12, 24, 176, 200);
    }
    return window;
}

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, PaintsEveryPixelAsAPlainGroupBox) {
    const QImage banded = windowWith<Frame>(GetParam())->grab().toImage();
    const QImage plain = windowWith<QGroupBox>(GetParam())->grab().toImage();
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(banded, plain);
    // The frame is drawn at all: its edge is not the window's silver.
    EXPECT_NE(plain.pixelColor(11, 130), QColor(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrameTest,
                         ::testing::Values(FrameCase{"Bare", "", false},
                                           FrameCase{"AroundABox", "", true},
                                           FrameCase{"CaptionedAroundABox", "Program", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FrameThreadsTest, AFrameAroundAnOpaqueBoxStartsNoThread) {
    if (threadsRunning() != 1) {
        GTEST_SKIP() << "other threads run already";
    }
    const FrameCase shape{"AroundABox", "", true};
    windowWith<Frame>(shape)->grab();
    EXPECT_EQ(threadsRunning(), 1);
    // The same shape unbanded does start Qt's painting threads: the case is one that matters.
    windowWith<QGroupBox>(shape)->grab();
    EXPECT_GT(threadsRunning(), 1);
}

} // namespace
} // namespace corvanta
