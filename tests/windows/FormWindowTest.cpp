/*
 * Checks that a form window's load step runs once however often and however re-entrantly showForm
 * is called, the order in which windows shown from inside load steps appear, that the light
 * palette keeps a contrast ratio of at least 4.5, and that shrinkFontToFit lowers a label's point
 * size until its wrapped text fits. CrossShowingWindow creates the re-entry: its formLoad calls
 * showForm on the other window, and its showEvent logs each show in a shared vector.
 */
#include "windows/FormWindow.h"

#include "windows/Colours.h"
#include "windows/Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace corvanta {
namespace {

// Two windows that show each other from their load steps, counting their loads.
class CrossShowingWindow : public FormWindow {
public:
    // The window this one's load step shows; formLoad dereferences it, so it must be set before
    // the first showForm.
    FormWindow* other = nullptr;
    int loads = 0;
    // When set, each show appends this window here, so two windows sharing one vector record the
    // order in which they were shown.
    std::vector<FormWindow*>* shown = nullptr;

protected:
    // Showing the other window from here starts that window's load step, which calls showForm on
    // this window while this step is still running.
    void formLoad() override {
        ++loads;
        other->showForm();
    }
    void showEvent(QShowEvent* event) override {
        if (shown != nullptr) {
            shown->push_back(this);
        }
        FormWindow::showEvent(event);
    }
};

TEST(FormWindowTest, WindowsThatShowEachOtherWhileLoadingLoadOnceEach) {
    CrossShowingWindow first;
    CrossShowingWindow second;
    first.other = &second;
    second.other = &first;
    // first's load step shows second, and second's load step calls first.showForm again mid-load;
    // the later calls find both windows loaded, so each count stays at 1.
    first.showForm();
    first.showForm();
    second.showForm();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(second.loads, 1);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

TEST(FormWindowTest, AWindowWhoseLoadStepIsRunningIsShownWhenItEnds) {
    // The first window's load step shows the second, whose load step shows the first back: the
    // second is shown first, so that the first, shown last, stands in front.
    std::vector<FormWindow*> shown;
    CrossShowingWindow first;
    CrossShowingWindow second;
    first.other = &second;
    second.other = &first;
    first.shown = &shown;
    second.shown = &shown;
    first.showForm();
    EXPECT_EQ(shown, (std::vector<FormWindow*>{&second, &first}));
}

TEST(FormWindowTest, TheLightPaletteKeepsEveryTextLegible) {
    const QPalette palette = lightPalette();
    auto luminance = [](const QColor& colour) {
        auto linear = [](double c) {
            // Turns an sRGB channel into linear light: at or below 0.03928 it is scaled, and above
            // that it follows the 2.4 power curve, so 0.5 gives about 0.214.
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        // Lighter over darker, each plus 0.05: black on white gives 1.05 / 0.05 = 21, and a colour
        // on itself gives 1.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(group);
        EXPECT_GE(contrast(palette.color(group, QPalette::WindowText),
                           palette.color(group, QPalette::Window)),
                  4.5);
        EXPECT_GE(
            contrast(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)),
            4.5);
        EXPECT_GE(contrast(palette.color(group, QPalette::ButtonText),
                           palette.color(group, QPalette::Button)),
                  4.5);
        // The blue and black texts stand on the window's own background, black also on the
        // silver of the Program frame.
        for (const QColor& text : {QColor(0, 0, 255), QColor(0, 0, 0)}) {
            EXPECT_GE(contrast(text, palette.color(group, QPalette::Window)), 4.5)
                << text.name().toStdString();
        }
        EXPECT_GE(contrast(QColor(0, 0, 0), kSilver), 4.5);
        EXPECT_LT(luminance(palette.color(group, QPalette::WindowText)),
                  luminance(palette.color(group, QPalette::Window)))
            << "dark text on a light window";
    }
}

TEST(FormWindowTest, ALabelsFontShrinksUntilItsTextFits) {
    QLabel label(QStringLiteral("Corvanta version 1.00"));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(115, 70);
    // Each size is set afresh before the call, so every pass shrinks from that size; 8 points
    // already fits the 115 x 70 box.
    for (double points : {8.0, 12.0, 16.0, 24.0}) {
        SCOPED_TRACE(points);
        QFont font = label.font();
        font.setPointSizeF(points);
        label.setFont(font);
        shrinkFontToFit(&label);
        const QFontMetrics metrics(label.font());
        const QRect box(QPoint(0, 0), label.size());
        EXPECT_TRUE(box.contains(metrics.boundingRect(box, Qt::TextWordWrap, label.text())));
        // Word wrap cannot break a single word, so the longest word must fit the width on its own.
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Corvanta")), 115);
        EXPECT_LE(label.font().pointSizeF(), points);
        if (points == 8.0) {
            EXPECT_EQ(label.font().pointSizeF(), 8.0) << "a text that fits keeps its size";
        }
    }
}

} // namespace
} // namespace corvanta
