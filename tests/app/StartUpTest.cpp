/*
 * Checks start-up. After start(), the maximized background and the centred title screen are shown
 * with their names, titles, accessibility roles and focus, and OK swaps the title screen for the
 * centred planner window. Further tests cover the planner's Print button, the background's box
 * drawing, the gradient repaint on resize, the application icon's sizes, the title screen's
 * layout, and the exit question asked when a window closes. The fixture builds one Application for
 * each test, on scripted dialogs, a recording printer and a fake print queue.
 */
#include "app/Application.h"
#include "support/FakePrintQueue.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"
#include "windows/ApplicationIcon.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace corvanta {
namespace {

// Centres within the window's screen, rounding half pixels away from zero. For example, a
// 1920-wide screen and a 511-wide size give (1920 − 511) / 2 = 704.5, which rounds to 705.
QPoint centred(const QWidget& window, QSize clientSize) {
    const QRect screen = window.screen()->geometry();
    return {static_cast<int>(std::lround((screen.width() - clientSize.width()) / 2.0)),
            static_cast<int>(std::lround((screen.height() - clientSize.height()) / 2.0))};
}

class StartUpTest : public ::testing::Test {
protected:
    test::ScriptedDialogs dialogs;
    test::RecordingPrinter printer;
    std::shared_ptr<test::FakePrintQueue> queue = std::make_shared<test::FakePrintQueue>();
    // Declared after the dialogs, printer and queue, so those are built first and the Application
    // can be handed them.
    std::unique_ptr<Application> app =
        std::make_unique<Application>(dialogs, dialogs, printer, queue);
};

TEST_F(StartUpTest, TheTitleScreenStandsCentredInFrontOfTheMaximizedBackground) {
    app->start();
    BackgroundWindow& background = app->background();
    IntroWindow& intro = app->intro();

    EXPECT_EQ(background.objectName(), "Backgrnd");
    EXPECT_EQ(background.windowTitle(), "Zuduzaduv");
    EXPECT_TRUE(background.isVisible());
    EXPECT_TRUE(background.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(intro.objectName(), "Intro");
    EXPECT_EQ(intro.windowTitle(), "Introduction");
    EXPECT_TRUE(intro.isVisible());
    EXPECT_EQ(intro.size(), QSize(511, 324));
    // The title screen is already shown when its load step centres it: its outer size counts.
    EXPECT_EQ(intro.pos(), centred(intro, intro.frameGeometry().size()));
    EXPECT_FALSE(app->mealsCreated()) << "the planner window comes with OK";
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(&intro);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->role(), QAccessible::Dialog) << "screen readers read it when it opens";
    EXPECT_EQ(title->text(QAccessible::Name), "Introduction");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&background)->role(), QAccessible::Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&intro));
    EXPECT_EQ(QApplication::activeWindow(), &intro);
    // Start-up shows no box and sounds no beep.
    EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(StartUpTest, OkShowsThePlannerWindowCentredAndHidesTheTitleScreen) {
    app->start();
    auto* ok = app->intro().findChild<QPushButton*>("cmdOk");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);

    EXPECT_FALSE(app->intro().isVisible());
    EXPECT_TRUE(app->meals().isVisible());
    EXPECT_EQ(app->meals().pos(), centred(app->meals(), app->meals().frameGeometry().size()));
    // The planner opens with no calorie level chosen.
    EXPECT_FALSE(app->meals().calorieSelected());
    EXPECT_TRUE(app->background().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->meals()));
    EXPECT_EQ(QApplication::activeWindow(), &app->meals());
}

TEST_F(StartUpTest, ThePlannersPrintButtonPrintsTheSheetToThePrinter) {
    MealsWindow& meals = app->meals();
    meals.showForm();
    auto* print = meals.findChild<QPushButton*>("Print");
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    // Before a level is chosen, the print is refused with a beep and a box, and nothing reaches
    // the printer.
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"beep", "box: The boxes are EMPTY !!!"}));
    EXPECT_TRUE(printer.operations.empty());

    QTest::mouseClick(meals.findChild<QButtonGroup*>("OptBtn")->button(10), Qt::LeftButton);
    // The Yes answers the print confirmation box.
    dialogs.answers = {Answer::Yes};
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(printer.documentsEnded, 1);
    // Index 2 is the third printed line: the BREAKFAST heading after 33 blanks. The next line is
    // the first food row with its four blanks to fill.
    EXPECT_EQ(printer.lines.at(2), std::string(33, ' ') + "BREAKFAST");
    EXPECT_EQ(printer.lines.at(3),
              "     Bread ________________ ________________ ________________ ________________");
}

TEST_F(StartUpTest, TheDrawingShowsEveryBoxAsDrawnInItsOrder) {
    BackgroundWindow& background = app->background();
    background.showForm();
    const int width = background.width();
    const int height = background.height();
    // The same boxes painted one over the other on a plain picture.
    QImage expected = background.surface();
    QPainter painter(&expected);
    std::mt19937 random(7);
    // Draws 300 random boxes whose corners may lie up to 20 pixels outside the window on each
    // side, so clipping is exercised.
    for (int i = 0; i < 300; ++i) {
        const auto pixel = [&](int limit) {
            // Gives a value from −20 to limit + 19.
            return static_cast<int>(random() % (limit + 40)) - 20;
        };
        int left = pixel(width), right = pixel(width), top = pixel(height), bottom = pixel(height);
        if (i % 3 == 0) { // full-width bands, as the gradient draws them
            left = 0;
            right = width;
        }
        // Sorting the corners lets either pair of drawn values be the smaller one.
        const QRect box = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                QPoint(std::max(left, right), std::max(top, bottom)));
        const Rgb colour{static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                         static_cast<int>(random() % 256)};
        // fillBox takes coordinates 15 times the pixel values; for example, pixel 10 is passed as
        // 150.
        background.fillBox(std::int64_t{box.left()} * 15, std::int64_t{box.top()} * 15,
                           std::int64_t{box.right()} * 15, std::int64_t{box.bottom()} * 15, colour);
        // The reference is clipped to the window, since the surface holds only what lies inside
        // it.
        painter.fillRect(box.intersected(QRect(0, 0, width, height)),
                         QColor(colour.red, colour.green, colour.blue));
    }
    painter.end();
    EXPECT_TRUE(background.surface() == expected);
    // Fewer stored boxes than drawn, with an identical picture, shows that boxes fully covered by
    // later ones were dropped.
    EXPECT_LT(background.drawnBoxes(), 300U) << "covered boxes are dropped";
}

TEST(ApplicationIconTest, TheIconHasEverySizeTheWindowsUse) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        // A centre pixel with alpha above zero shows that each size holds a picture rather than a
        // blank.
        EXPECT_GT(image.pixelColor(size / 2, size / 2).alpha(), 0) << "the picture is drawn";
    }
}

TEST_F(StartUpTest, TheTitleScreenShowsItsTitleAndVersion) {
    IntroWindow& intro = app->intro();
    auto* title = intro.findChild<QLabel*>("lblTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "   MEAL ZUDUZADUV");
    EXPECT_EQ(title->font().family(), "Times New Roman");
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 26.25);
    EXPECT_TRUE(title->font().italic());
    EXPECT_FALSE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(title->geometry(), QRect(81, 18, 376, 46));
    EXPECT_EQ(title->parentWidget()->objectName(), "frmInTitle");
    EXPECT_EQ(title->parentWidget()->parentWidget()->objectName(), "frmOutTitle");

    auto* copy = intro.findChild<QLabel*>("lblCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->text().contains("1.00"));
    EXPECT_EQ(copy->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(intro.findChild<QPushButton*>("cmdOk")->geometry(), QRect(6, 12, 52, 25));
    EXPECT_EQ(intro.palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(StartUpTest, EveryResizeRepaintsTheGradientFromTheTop) {
    BackgroundWindow& background = app->background();
    background.resize(400, 300);
    background.showForm();
    QImage surface = background.surface();
    ASSERT_FALSE(surface.isNull());
    // The top row is full blue across the whole width.
    EXPECT_EQ(surface.pixelColor(10, 0), QColor(0, 0, 255));
    EXPECT_EQ(surface.pixelColor(399, 0), QColor(0, 0, 255));

    // Draw over the surface, then resize: the gradient starts again at full blue.
    background.fillBox(0, 0, 750, 750, {255, 0, 0});
    EXPECT_EQ(background.surface().pixelColor(10, 10), QColor(255, 0, 0));
    background.showNormal();
    background.resize(3840, 2160);
    // Delivers the pending resize, whose repaint the checks then read.
    QApplication::processEvents();
    surface = background.surface();
    ASSERT_EQ(surface.size(), background.size());
    EXPECT_EQ(surface.pixelColor(10, 0), QColor(0, 0, 255));
    EXPECT_EQ(surface.pixelColor(3839, 1), QColor(0, 0, 255));
    // Bands follow the outer height; each is about a 63rd of it.
    const int band = static_cast<int>(std::lround(background.frameGeometry().height() / 63.0));
    // The middle row of band 10 is 40 below full blue and that of band 40 is 160 below, so the
    // blue falls by 4 per band. For example, an outer height of 2200 gives band = lround(34.92) =
    // 35.
    EXPECT_EQ(surface.pixelColor(10, band * 10 + band / 2), QColor(0, 0, 255 - 40));
    EXPECT_EQ(surface.pixelColor(10, band * 40 + band / 2), QColor(0, 0, 255 - 160));
    // However often the window is resized, the drawing holds no more than one gradient.
    for (int width = 500; width < 900; width += 40) {
        background.resize(width, width / 2);
    }
    // At most 63 boxes, one per band, remain after many resizes.
    EXPECT_LE(background.drawnBoxes(), 63U);
    surface = background.surface();
    // Every seventh row at the right edge has no red or green, so none of the earlier red box
    // shows through.
    for (int y = 0; y < surface.height(); y += 7) {
        const QColor pixel = surface.pixelColor(surface.width() - 1, y);
        EXPECT_EQ(pixel.red(), 0);
        EXPECT_EQ(pixel.green(), 0);
    }
}

TEST_F(StartUpTest, ClosingAnyWindowAsksTheExitQuestion) {
    app->start();
    // Two No answers, one for each close, so both windows refuse to close and stay visible.
    dialogs.answers = {Answer::No, Answer::No};
    EXPECT_FALSE(app->intro().close());
    EXPECT_FALSE(app->background().close());
    EXPECT_TRUE(app->intro().isVisible());
    EXPECT_TRUE(app->background().isVisible());
    EXPECT_EQ(dialogs.shown.size(), 2U);
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to EXIT the program");
}

} // namespace
} // namespace corvanta
