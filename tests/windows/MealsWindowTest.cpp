/*
 * Drives a MealsWindow through its widgets and checks what a user and a screen reader meet: object
 * names, captions, twip-based positions, fonts and colours, the Tab and F6 focus paths, arrow and
 * shortcut keys, and the figures and announcements after choosing a level, Calc and UnDo. The
 * fixture builds one window per test and hands the same ScriptedDialogs in for both of its dialog
 * arguments, so beeps and message boxes land in dialogs.events and answers to questions come from
 * dialogs.answers. Tests that click or type call showAndActivate first, since focus and key
 * delivery need a shown, active window. One test replays the same input on MealsHandlers over a
 * MemoryFieldModel and requires every box to agree.
 */
#include "windows/MealsWindow.h"

#include "handlers/MemoryFieldModel.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "windows/Announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace corvanta {
namespace {

class MealsWindowTest : public ::testing::Test {
protected:
    // Declared before window, so it is built before the window that takes it and destroyed after
    // that window.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MealsWindow> window = std::make_unique<MealsWindow>(dialogs, dialogs);

    // Finds a child by object name; EXPECT_NE records a missing name without ending the test, and
    // the caller then receives nullptr.
    template <typename T> T* child(const char* name) const {
        auto* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A failed ASSERT_TRUE here returns from this helper only, so the calling test goes on with a
    // window that may not be active.
    void showAndActivate() {
        window->showForm();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

// 695 x 558 is the client area, without the frame; 9.75 points is the window's base font, which
// controls that set no font of their own take on.
TEST_F(MealsWindowTest, WindowHasItsNameCaptionAndClientSize) {
    EXPECT_EQ(window->objectName(), "Meals");
    EXPECT_EQ(window->windowTitle(), "Meal Planner");
    EXPECT_EQ(window->size(), QSize(695, 558));
    EXPECT_EQ(window->font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 9.75);
}

TEST_F(MealsWindowTest, ControlsHaveTheirKindsAndCaptions) {
    struct Case {
        const char* name;
        const char* kind;
        const char* caption;
    };
    // Object name, exact class name and caption; the caption is read from the text or title each
    // kind has, and Frame1 is a group box with an empty title.
    const Case cases[] = {
        {"Print", "QPushButton", "Print"},
        {"Done", "QPushButton", "Done"},
        {"Label11", "QLabel", "Select Your Daily Calorie Intake"},
        {"Frame1", "QGroupBox", ""},
        {"BreakfastLbl", "QLabel", "Breakfast"},
        {"Label12", "QLabel", "Total"},
        {"PFrame", "QGroupBox", "Program"},
        {"UFrame", "QGroupBox", "User"},
        {"Label1", "QLabel", "1200"},
        {"Label10", "QLabel", "3000"},
        {"UseBSLbl", "QLabel", "Bread/Starch"},
        {"Label16", "QLabel", "Meat, Med Fat"},
        {"Label13", "QLabel", "Milk, Whole"},
        {"UseFLbl", "QLabel", "Fats"},
        {"ProBSLbl", "QLabel", "Bread/Starch"},
        {"ProFLbl", "QLabel", "Fats"},
        {"UPercentLBL", "QLabel", "Percent of calories"},
        {"PPercentLbl", "QLabel", "Percent of calories"},
        {"UCalcBtn", "QPushButton", "Calc"},
        {"UnDo", "QPushButton", "UnDo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* widget = child<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        // className() gives the most derived class, so a subclass of the expected kind fails here.
        EXPECT_STREQ(widget->metaObject()->className(), c.kind);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), c.caption);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), c.caption);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(frame->title(), c.caption);
        }
    }
}

// Where a control stands on the window, in twips as the window was drawn up: a pixel is 15.
TEST_F(MealsWindowTest, ControlsStandWhereTheyWereDrawnUpInTwips) {
    struct Case {
        const char* name;
        int left, top, width, height;
    };
    // Each value divides by 15 with no remainder, so the pixel rectangle is exact: Print is
    // 9000/15 = 600, 120/15 = 8, 1095/15 = 73, 435/15 = 29. geometry() is relative to the parent,
    // so boxes inside a frame are counted from that frame's corner.
    const Case cases[] = {
        {"Print", 9000, 120, 1095, 435},       {"PFrame", 420, 1440, 9555, 2595},
        {"UFrame", 420, 4140, 9555, 4035},     {"Label1", 120, 180, 435, 255},
        {"UAbreadTxtBx", 1500, 300, 375, 360}, {"UTMmeatTxtBx", 6060, 1020, 375, 360},
        {"UCalTxtBx", 8100, 900, 915, 360},    {"UCalcBtn", 7020, 3480, 735, 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(child<QWidget>(c.name)->geometry(),
                  QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15));
    }
}

// What a user sees of the layout: every control inside its frame, every caption whole, the
// headings over their columns and each row's label just left of its boxes.
TEST_F(MealsWindowTest, TheLayoutReadsAsATable) {
    // Unnamed widgets, Qt's own qt_ helpers and the announcement widget have no laid-out place, so
    // they are skipped.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            control->objectName() == "corvanta_announcement") {
            continue;
        }
        SCOPED_TRACE(control->objectName().toStdString());
        // geometry() is in parent coordinates, so comparing it with the parent's rect() checks
        // that no control sticks out of its frame.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // The caption's one-line width; a label at least that wide passes, and a narrower one,
            // which would clip, fails.
            const QRect needed = label->fontMetrics().boundingRect(label->text());
            EXPECT_LE(needed.width(), label->width()) << "the caption is not cut";
        }
    }

    // Maps a box's top-left corner into window coordinates, so boxes and labels inside different
    // frames can be compared.
    auto boxLeft = [&](const char* box) {
        return window->box(fieldNamed(box))->mapTo(window.get(), QPoint(0, 0)).x();
    };
    auto span = [&](const char* name) {
        auto* widget = child<QWidget>(name);
        const QPoint origin = widget->mapTo(window.get(), QPoint(0, 0));
        // Left and right edges of a widget in window coordinates.
        return std::pair{origin.x(), origin.x() + widget->width()};
    };
    struct Heading {
        const char* label;
        const char* box;
    };
    for (const Heading& heading :
         {Heading{"BreakfastLbl", "UAbreadTxtBx"}, Heading{"LunchLbl", "UNbreadTxtBx"},
          Heading{"DinnerLbl", "UPbreadTxtBx"}, Heading{"SnackLbl", "USbreadTxtBx"},
          Heading{"Label12", "UTbreadTxTbx"}}) {
        SCOPED_TRACE(heading.label);
        const auto [left, right] = span(heading.label);
        // A heading may start up to 25 pixels right of its column's first box, but it must reach
        // past that box's left edge.
        EXPECT_LE(left, boxLeft(heading.box) + 25) << "the heading stands over its column";
        EXPECT_GT(right, boxLeft(heading.box));
    }
    // The User row labels all end at the same place, just left of the breakfast column; so do
    // the Program row labels, whose text is right-aligned.
    for (const char* label : {"UseBSLbl", "UseLMLbl", "Label16", "Label15", "UseVLbl", "UseFRLbl",
                              "UseSMLbl", "Label14", "Label13", "UseFLbl"}) {
        SCOPED_TRACE(label);
        // Each User row label ends at the x where the bread/starch label ends, and that x is at or
        // left of the breakfast column.
        EXPECT_EQ(span(label).second, span("UseBSLbl").second);
        EXPECT_LE(span(label).second, boxLeft("UAbreadTxtBx"));
    }
    for (const char* label :
         {"ProBSLbl", "ProLMLbl", "ProVLbl", "ProFRLbl", "ProSMLbl", "ProFLbl"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(span(label).second, span("ProBSLbl").second);
        EXPECT_LE(span(label).second, boxLeft("PAbreadTxtBx"));
        EXPECT_TRUE(child<QLabel>(label)->alignment() & Qt::AlignRight);
    }
    // The Program grid's "Fats" label is level with its boxes; the others stand 4 pixels lower.
    EXPECT_EQ(child<QLabel>("ProFLbl")->y(), window->box(fieldNamed("PAfatTxtBx"))->y());
    EXPECT_EQ(child<QLabel>("ProVLbl")->y(), window->box(fieldNamed("PAvegTxtBx"))->y() + 4);
}

TEST_F(MealsWindowTest, FontsAndColoursAreAsLaidOut) {
    const QFont print = child<QPushButton>("Print")->font();
    EXPECT_EQ(print.family(), "Arial");
    EXPECT_DOUBLE_EQ(print.pointSizeF(), 9.75);
    EXPECT_TRUE(print.bold());
    const QFont heading = child<QLabel>("DinnerLbl")->font();
    EXPECT_TRUE(heading.bold());
    EXPECT_TRUE(heading.italic());
    EXPECT_EQ(heading.family(), "MS Sans Serif");
    EXPECT_TRUE(child<QGroupBox>("PFrame")->font().bold());
    const QFont rowLabel = child<QLabel>("ProLMLbl")->font();
    // Qt hands font attributes set on a widget down to its children, so a bold frame would make
    // these labels bold unless they carry a font of their own.
    EXPECT_FALSE(rowLabel.bold()) << "controls inside a bold frame keep the window font";
    EXPECT_FALSE(child<QLineEdit>("UAbreadTxtBx")->font().bold());

    EXPECT_EQ(child<QLabel>("Label5")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(child<QLabel>("UseVLbl")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(child<QLabel>("ProVLbl")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Silver, 192 in each channel, is the frame's background; the black Program row labels stand
    // on it.
    EXPECT_EQ(child<QGroupBox>("PFrame")->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_TRUE(child<QLabel>("ProVLbl")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(child<QLabel>("UseVLbl")->alignment() & Qt::AlignLeft);
}

// Each Field's name is the object name of its box, and window->box(field) must return that very
// widget.
TEST_F(MealsWindowTest, EveryBoxExistsAsALineEditAndOnlyUserGridBoxesTakeInput) {
    int entries = 0;
    for (const Field& field : allFields()) {
        auto* box = child<QLineEdit>(std::string(field.name()).c_str());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box, window->box(field));
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(box->isEnabled()) << "display boxes are read-only, not disabled";
        entries += box->isReadOnly() ? 0 : 1;
        // Display boxes are read-only and take no focus, yet they stay enabled, so their text is
        // not greyed and screen readers still read it.
        EXPECT_EQ(box->isReadOnly(), !field.isEntry()) << field.name();
        EXPECT_EQ(box->focusPolicy() == Qt::NoFocus, !field.isEntry()) << field.name();
    }
    // 50 entry boxes: 24 in the four meal columns of six rows, their 6 totals, and 20 across the
    // four milk and meat rows, the same count the Tab order test walks.
    EXPECT_EQ(entries, 50);
    // These two boxes exist only under the spellings UTbreadTxTbx and UNLmeatTxTBx, so the regular
    // spelling finds nothing.
    EXPECT_EQ(window->findChild<QLineEdit*>("UTbreadTxtBx"), nullptr);
    EXPECT_EQ(window->findChild<QLineEdit*>("UNLmeatTxtBx"), nullptr);
}

TEST_F(MealsWindowTest, OptionButtonsFormOneGroupWithIndexesOneToTen) {
    auto* group = window->findChild<QButtonGroup*>("OptBtn");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->buttons().size(), 10);
    EXPECT_TRUE(group->exclusive());
    // Ids run from 1 to 10, not from 0, and id n sits under Label n: Label1 reads 1200 and Label10
    // reads 3000.
    for (int index = 1; index <= 10; ++index) {
        auto* option = qobject_cast<QRadioButton*>(group->button(index));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->parentWidget()->objectName(), "Frame1");
        // Under the label of its level, 40 pixels from the one before.
        auto* label = child<QLabel>(qPrintable(QStringLiteral("Label%1").arg(index)));
        EXPECT_GT(option->geometry().center().y(), label->geometry().bottom());
        EXPECT_TRUE(option->geometry().left() < label->geometry().right() &&
                    option->geometry().right() > label->geometry().left());
        if (index > 1) {
            // Options step 40 pixels to the right, so the tenth stands 9 x 40 = 360 pixels right
            // of the first.
            EXPECT_EQ(option->x() - group->button(index - 1)->x(), 40);
        }
        EXPECT_TRUE(option->text().isEmpty());
        EXPECT_FALSE(option->isChecked());
    }
}

// The group is exclusive, so clicking 8 after 2 unchecks 2. Choosing a level writes that level's
// plan into the Program boxes and a single space, not an empty string, into the User calories box.
TEST_F(MealsWindowTest, SelectingOneOptionClearsTheOtherAndLoadsItsPlan) {
    showAndActivate();
    auto* group = window->findChild<QButtonGroup*>("OptBtn");
    QTest::mouseClick(group->button(2), Qt::LeftButton);
    QTest::mouseClick(group->button(8), Qt::LeftButton);
    EXPECT_FALSE(group->button(2)->isChecked());
    EXPECT_TRUE(group->button(8)->isChecked());
    EXPECT_TRUE(window->isOptionOn(8));
    EXPECT_FALSE(window->isOptionOn(2));
    EXPECT_EQ(child<QLineEdit>("PCalTxtBx")->text(), "2600");
    EXPECT_EQ(child<QLineEdit>("UCalTxtBx")->text(), " ");
}

// Once the window is shown, the focus starts on Print.
TEST_F(MealsWindowTest, TabWalksTheFocusOrder) {
    showAndActivate();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Print");

    std::vector<QString> visited;
    // 56 presses: Done and the option group, 24 meal boxes row by row, 6 totals, 20 boxes of the
    // last four rows, then UnDo, Calc, Print and Done again as the order wraps.
    for (int i = 0; i < 56; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The option group is one stop: the radio button that gets the focus has the object name
        // OptBtn.
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    std::vector<QString> expected{"Done", "OptBtn"};
    for (const char* row : {"bread", "Lmeat", "veg", "fruit", "Smilk", "fat"}) {
        for (const char* meal : {"A", "N", "P", "S"}) {
            expected.push_back(QStringLiteral("U%1%2TxtBx").arg(meal, row));
        }
    }
    for (const char* row : {"bread", "Lmeat", "veg", "fruit", "Smilk", "fat"}) {
        expected.push_back(QStringLiteral("UT%1TxtBx").arg(row));
    }
    for (const char* row : {"Wmilk", "Lmilk", "Hmeat", "Mmeat"}) {
        for (const char* column : {"A", "N", "P", "S", "T"}) {
            expected.push_back(QStringLiteral("U%1%2TxtBx").arg(column, row));
        }
    }
    expected.insert(expected.end(), {"UnDo", "UCalcBtn", "Print", "Done"});
    for (QString& name : expected) {
        // Two boxes carry odd spellings in their object names, so the built names are changed to
        // match them.
        name.replace("UTbreadTxtBx", "UTbreadTxTbx").replace("UNLmeatTxtBx", "UNLmeatTxTBx");
    }
    ASSERT_EQ(visited.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(visited[i], expected[i]) << "after " << i + 1 << " Tab presses";
    }
}

// Clicking a display box leaves the focus where it was, so the typed 7 goes to that widget, and
// neither the clicked box nor the User calories box changes.
TEST_F(MealsWindowTest, DisplayFieldsTakeNeitherFocusNorTyping) {
    showAndActivate();
    auto* display = child<QLineEdit>("PAbreadTxtBx");
    QTest::mouseClick(display, Qt::LeftButton);
    EXPECT_NE(QApplication::focusWidget(), display);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_TRUE(display->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("UCalTxtBx")->text().isEmpty());
}

// The text is kept exactly as typed, spaces and letters included; typing alone does not recompute
// the row total.
TEST_F(MealsWindowTest, TypingIntoAUserBoxChangesOnlyThatBox) {
    showAndActivate();
    auto* box = child<QLineEdit>("UNLmeatTxTBx");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, " 3x ");
    EXPECT_EQ(window->text(Field::user(MealSlot::Lunch, FoodGroup::LeanMeat)), " 3x ");
    EXPECT_TRUE(child<QLineEdit>("UTLmeatTxtBx")->text().isEmpty());
}

TEST_F(MealsWindowTest, ScreenReadersCanNameAndReadEveryControl) {
    showAndActivate();
    // Level 4 fills the plan the figures below are read from: 1795 Program calories, 2 breakfast
    // breads and 8 breads in the day.
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(4), Qt::LeftButton);
    auto accessible = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr);
        return iface;
    };

    struct Case {
        const char* box;
        const char* name;
        const char* value;
        bool readOnly;
    };
    // Each name joins the frame, the meal column and the row caption; the value is the box's text,
    // and read-only matches what Tab can reach.
    const Case cases[] = {
        {"UAbreadTxtBx", "User, Breakfast, Bread/Starch", "2", false},
        {"UNLmeatTxTBx", "User, Lunch, Meat, Lean", "3", false},
        {"UTbreadTxTbx", "User, Total, Bread/Starch", "8", false},
        // Abbreviated captions are spoken in full.
        {"UPMmeatTxtBx", "User, Dinner, Meat, medium-fat", "0", false},
        {"USHmeatTxtBx", "User, Snack, Meat, high-fat", "0", false},
        {"UALmilkTxtBx", "User, Breakfast, Milk, low-fat", "0", false},
        {"PTmeatTxtBx", "Program, Total, Meat, Lean", "6", true},
        {"PCalTxtBx", "Program, Calories", "1795", true},
        {"PFatTxtBx", "Program, Fats (Percent of calories)", "24", true},
        {"UCalTxtBx", "User, Calories", " ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QAccessibleInterface* iface = accessible(child<QLineEdit>(c.box));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_EQ(iface->text(QAccessible::Value), c.value);
        EXPECT_FALSE(iface->state().disabled) << "display boxes stay readable";
        EXPECT_EQ(iface->state().readOnly, c.readOnly);
        // Only boxes that take input are focusable.
        EXPECT_EQ(iface->state().focusable, !c.readOnly);
    }
    // Every box has a name of its own.
    QSet<QString> names;
    for (const Field& field : allFields()) {
        names.insert(accessible(window->box(field))->text(QAccessible::Name));
    }
    // There are as many distinct names as fields, so no two boxes share a spoken name.
    EXPECT_EQ(names.size(), static_cast<qsizetype>(kFieldCount));

    EXPECT_EQ(accessible(child<QGroupBox>("Frame1"))->text(QAccessible::Name),
              "Select Your Daily Calorie Intake");
    // With no buddy, the level label does not also name its radio button, which speaks its own
    // name, such as 1200 kcal.
    EXPECT_EQ(child<QLabel>("Label3")->buddy(), nullptr) << "each level is named once";
    EXPECT_EQ(child<QLabel>("UCalorieLbl")->buddy(), nullptr) << "the box names itself";
    EXPECT_EQ(accessible(window.get())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(window.get())->text(QAccessible::Name), "Meal Planner");

    QAccessibleInterface* option =
        accessible(window->findChild<QButtonGroup*>("OptBtn")->button(1));
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    EXPECT_EQ(option->text(QAccessible::Name), "1200 kcal");
    for (const char* button : {"Print", "Done", "UCalcBtn", "UnDo"}) {
        QAccessibleInterface* iface = accessible(child<QPushButton>(button));
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << button;
    }
}

// After level 1 and a typed 7, three pastes each replace the whole text with a 3, 2^20 spaces and
// an x: 1 + 1,048,576 + 1 = 1,048,578 characters.
TEST_F(MealsWindowTest, ABoxKeepsAPastedMegabyteExactlyAndCalcReportsIt) {
    showAndActivate();
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(1), Qt::LeftButton);
    auto* box = child<QLineEdit>("UAbreadTxtBx");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "7");
    EXPECT_TRUE(box->isUndoAvailable()) << "short edits can be undone";

    const QString pasted = QStringLiteral("3") + QString(1 << 20, QLatin1Char(' ')) + "x";
    for (int i = 0; i < 3; ++i) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(window->text(Field::user(MealSlot::Breakfast, FoodGroup::Bread)),
              pasted.toStdString());
    EXPECT_FALSE(box->isUndoAvailable()) << "a long paste leaves no undo history behind";

    // The text is not a count, so Calc reports it once and leaves the bread total at the 5 it
    // already showed.
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);
    ASSERT_EQ(dialogs.errorReports().size(), 1U) << "not a count: reported, not cut to 3";
    EXPECT_EQ(child<QLineEdit>("UTbreadTxTbx")->text(), "5") << "the row keeps its total";
}

// Each step writes its sentence to the announcement widget at once: a level gives the Program
// figures, Calc gives the User figures, and UnDo gives a back-to-plan sentence followed by the
// Program figures.
TEST_F(MealsWindowTest, ScreenReadersHearTheFiguresAtOnceAfterALevelCalcAndUnDo) {
    showAndActivate();
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(4), Qt::LeftButton);
    EXPECT_EQ(window->announcement().lastAnnounced(),
              "Program: 1795 calories; carbs 55, proteins 21, fats 24 percent")
        << "no wait after a level";
    QAccessibleInterface* notice =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("corvanta_announcement"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), window->announcement().lastAnnounced());

    // One more lunch bread serving: 1795 + 80 = 1875 calories.
    window->setText(fieldNamed("UNbreadTxtBx"), "3");
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);
    EXPECT_EQ(window->announcement().lastAnnounced(),
              "User: 1875 calories; carbs 56, proteins 21, fats 23 percent");
    EXPECT_EQ(child<QLineEdit>("UCalTxtBx")->text(), "1875");

    QTest::mouseClick(child<QPushButton>("UnDo"), Qt::LeftButton);
    EXPECT_EQ(window->announcement().lastAnnounced(),
              "User grid back to the plan. Program: 1795 calories; carbs 55, proteins 21, fats "
              "24 percent");
}

TEST_F(MealsWindowTest, AfterAReportTheFocusIsOnTheFirstBoxThatHoldsNoCount) {
    showAndActivate();
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(4), Qt::LeftButton);
    // Two boxes hold no count; the first in the Tab order is lunch's lean meat.
    window->setText(fieldNamed("USfatTxtBx"), "x");
    window->setText(fieldNamed("UNLmeatTxTBx"), "abc");
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);
    EXPECT_EQ(dialogs.errorReports().size(), 2U) << "each reported, as always";
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("UNLmeatTxTBx"));
    EXPECT_TRUE(window->announcement().lastAnnounced().startsWith(
        "User, Lunch, Meat, Lean holds no number of servings; its day total was not changed. "
        "User: "))
        << window->announcement().lastAnnounced().toStdString();

    dialogs.events.clear();
    window->setText(fieldNamed("UNLmeatTxTBx"), "3");
    window->setText(fieldNamed("USfatTxtBx"), "1");
    // Clicking Calc moves the focus from Done to the button; with every box holding a count, Calc
    // leaves the focus there.
    child<QPushButton>("Done")->setFocus();
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);
    EXPECT_TRUE(window->announcement().lastAnnounced().startsWith("User: "));
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("UCalcBtn"))
        << "with every box a count, the focus stays";
}

// The focus goes to option 1 without checking it, and each key both moves and chooses, loading the
// plan whose calories appear in PCalTxtBx. Up at 1 and Right at 10 stay where they are rather than
// wrapping, and Home and End jump to the ends.
TEST_F(MealsWindowTest, TheArrowKeysChooseALevelFromTheStartAsAClickDoes) {
    showAndActivate();
    auto* group = window->findChild<QButtonGroup*>("OptBtn");
    group->button(1)->setFocus(Qt::TabFocusReason);
    struct Case {
        Qt::Key key;
        int level;
        const char* calories;
    };
    const Case cases[] = {
        {Qt::Key_Right, 2, "1385"},  {Qt::Key_Down, 3, "1580"}, {Qt::Key_Left, 2, "1385"},
        {Qt::Key_Up, 1, "1235"},     {Qt::Key_Up, 1, "1235"},   {Qt::Key_End, 10, "3010"},
        {Qt::Key_Right, 10, "3010"}, {Qt::Key_Home, 1, "1235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(group->checkedId(), c.level);
        EXPECT_EQ(QApplication::focusWidget(), group->button(c.level));
        EXPECT_EQ(child<QLineEdit>("PCalTxtBx")->text(), c.calories);
        EXPECT_TRUE(window->calorieSelected());
    }
    EXPECT_TRUE(dialogs.events.empty());
}

// With nothing checked, Left on option 1 cannot move lower, so it chooses 1 itself.
TEST_F(MealsWindowTest, FromNothingChosenTheEdgeKeysChooseTheLevelAtTheEdge) {
    showAndActivate();
    auto* group = window->findChild<QButtonGroup*>("OptBtn");
    group->button(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(group->button(1), Qt::Key_Left);
    EXPECT_EQ(group->checkedId(), 1);
    EXPECT_EQ(child<QLineEdit>("PCalTxtBx")->text(), "1235");
}

// F6 from Done enters the Program figures at breakfast bread; the arrows move cell by cell and
// stop at the edges. The results column stands right of the totals, with protein level with veg
// and fat level with fruit, so End from veg reaches protein and Left from fat reaches the fruit
// total.
TEST_F(MealsWindowTest, F6ReachesTheFigureAreasWhereTheArrowsMoveAndF6GoesBack) {
    showAndActivate();
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(4), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);
    auto* done = child<QPushButton>("Done");
    done->setFocus();
    QTest::keyClick(done, Qt::Key_F6);
    struct Case {
        Qt::Key key;
        const char* box;
    };
    // Key_unknown marks the starting cell, which is checked without a key press.
    const Case walk[] = {
        {Qt::Key_unknown, "PAbreadTxtBx"}, {Qt::Key_Right, "PNbreadTxtBx"},
        {Qt::Key_Down, "PNmeatTxtBx"},     {Qt::Key_Down, "PNvegTxtBx"},
        {Qt::Key_Left, "PAvegTxtBx"},      {Qt::Key_Left, "PAvegTxtBx"},
        {Qt::Key_End, "PProteinTxtBx"},    {Qt::Key_Up, "PCarbTxtBx"},
        {Qt::Key_Down, "PProteinTxtBx"},   {Qt::Key_Down, "PFatTxtBx"},
        {Qt::Key_Down, "PFatTxtBx"},       {Qt::Key_Left, "PTfruitTxtBx"},
        {Qt::Key_Home, "PAfruitTxtBx"},
    };
    for (const Case& step : walk) {
        SCOPED_TRACE(step.box);
        if (step.key != Qt::Key_unknown) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
        }
        EXPECT_EQ(QApplication::focusWidget()->objectName(), step.box);
    }
    // Read as "Program, <meal>, <row>" with the figure as its value.
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    EXPECT_EQ(cell->text(QAccessible::Name), "Program, Breakfast, Fruit");
    EXPECT_EQ(cell->text(QAccessible::Value), "2");

    // F6 again: the User plan's day totals, with its results as a second column.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    // The User area has two columns, day totals and then results: calories sit level with bread
    // and carbs level with lean meat, so Up from carbs reaches calories and Right at calories
    // stays put.
    const Case user[] = {
        {Qt::Key_unknown, "UTbreadTxTbx"}, {Qt::Key_Down, "UTLmeatTxtBx"},
        {Qt::Key_Right, "UCarbTxtBx"},     {Qt::Key_Up, "UCalTxtBx"},
        {Qt::Key_Right, "UCalTxtBx"},      {Qt::Key_Home, "UTbreadTxTbx"},
        {Qt::Key_End, "UCalTxtBx"},
    };
    for (const Case& step : user) {
        SCOPED_TRACE(step.box);
        if (step.key != Qt::Key_unknown) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
        }
        EXPECT_EQ(QApplication::focusWidget()->objectName(), step.box);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                  ->text(QAccessible::Value),
              "1795")
        << "the day's own calories, within reach after Calc";

    // F6 after the last area returns to the widget that had the focus before the first F6.
    // Shift+F6 walks the areas backwards, each resuming at the cell left last, and Escape leaves
    // them for Done.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), done) << "back where the focus was";
    QTest::keyClick(done, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "UCalTxtBx") << "Shift+F6 goes back";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PAfruitTxtBx") << "where it was left";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), done);
    QTest::keyClick(done, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "OptBtn") << "the Tab order stays";
    EXPECT_EQ(child<QLineEdit>("PAfruitTxtBx")->text(), "2") << "nothing typed into the grid";
}

// After level 4, typing 3 into lunch bread and pressing F9 gives a bread total of 2 + 3 + 3 + 1 =
// 9 and a calorie figure, with the box and the focus unchanged. Ctrl+R then puts back the planned
// 2 and the single space in User calories.
TEST_F(MealsWindowTest, F9CalculatesAndCtrlRRevertsFromAnywhereWithoutTouchingTheBoxes) {
    showAndActivate();
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(4), Qt::LeftButton);
    auto* lunch = child<QLineEdit>("UNbreadTxtBx");
    lunch->setFocus(Qt::TabFocusReason);
    lunch->selectAll();
    QTest::keyClicks(lunch, "3");
    QTest::keyClick(lunch, Qt::Key_F9);
    EXPECT_EQ(child<QLineEdit>("UTbreadTxTbx")->text(), "9") << "F9 is Calc";
    EXPECT_NE(child<QLineEdit>("UCalTxtBx")->text().trimmed(), "");
    EXPECT_EQ(lunch->text(), "3") << "the box keeps what was typed";
    EXPECT_EQ(QApplication::focusWidget(), lunch) << "and the focus";
    QTest::keyClick(lunch, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lunch->text(), "2") << "Ctrl+R is UnDo";
    EXPECT_EQ(child<QLineEdit>("UCalTxtBx")->text(), " ");
    EXPECT_TRUE(child<QPushButton>("UCalcBtn")->toolTip().contains("F9"));
    EXPECT_TRUE(child<QPushButton>("UnDo")->toolTip().contains("Ctrl+R"));
}

// Return and keypad Enter each click the focused Calc button; with no level chosen, Calc beeps and
// shows its message.
TEST_F(MealsWindowTest, ReturnAndEnterPressTheFocusedButton) {
    showAndActivate();
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        dialogs.events.clear();
        auto* calc = child<QPushButton>("UCalcBtn");
        calc->setFocus();
        QTest::keyClick(calc, static_cast<Qt::Key>(key));
        EXPECT_EQ(dialogs.events, (std::vector<std::string>{
                                      "beep", "box: You must make a Calorie selection first"}));
    }
    int printed = 0;
    // The command counts its calls, so one Return on Print must run it exactly once.
    window->setPrintCommand([&printed] { ++printed; });
    child<QPushButton>("Print")->setFocus();
    QTest::keyClick(child<QPushButton>("Print"), Qt::Key_Return);
    EXPECT_EQ(printed, 1);
}

// Texts go in and come out as UTF-8 std::string. Pairs of equal length, such as 12 and 21 or é and
// è, make sure the content itself is compared, and the box must hold the same text decoded.
TEST_F(MealsWindowTest, WhatIsWrittenIsReadBackExactly) {
    const Field field = fieldNamed("USfatTxtBx");
    // ASCII, other scripts, and texts of equal length that differ.
    for (const char* text : {"12", "21", " 3 ", "", "é", "è", "xéy", "€5", "5€", "  "}) {
        SCOPED_TRACE(text);
        window->setText(field, text);
        EXPECT_EQ(window->text(field), text);
        EXPECT_EQ(window->box(field)->text(), QString::fromUtf8(text));
    }
}

// Writing the text the box already shows still counts as a write: the cursor goes to the end, the
// selection is cleared and the undo history is dropped.
TEST_F(MealsWindowTest, WritingTheTextABoxShowsLeavesItAsIfWritten) {
    showAndActivate();
    const Field field = fieldNamed("UAbreadTxtBx");
    QLineEdit* box = window->box(field);
    window->setText(field, "12");
    box->setCursorPosition(0);
    box->setSelection(0, 1);
    window->setText(field, "12");
    EXPECT_EQ(box->text(), "12");
    EXPECT_EQ(box->cursorPosition(), 2) << "the cursor goes to the end, as after any write";
    EXPECT_FALSE(box->hasSelectedText());

    // What the user typed since the last write is no longer to be undone.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "2");
    ASSERT_TRUE(box->isUndoAvailable());
    window->setText(field, "12");
    EXPECT_FALSE(box->isUndoAvailable());
}

// QLocale::setDefault sets the locale that QLocale objects built afterwards use, and each pass
// builds its window after setting it.
TEST(MealsWindowLocaleTest, AUserWhoseLocaleWritesACommaMayTypeOne) {
    struct Case {
        QLocale locale;
        const char* comma;   // what "1,5" and "3,5" give in the lunch and dinner bread boxes
        std::size_t reports; // the boxes Calc reports as no count
        const char* calories;
    };
    // 1800 kcal: bread/starch 2, 2, 3, 1; lunch and dinner get 1,5 and 3,5, which count as 2
    // and 4 where the comma is a decimal mark: 2 + 2 + 4 + 1.
    const Case cases[] = {
        {QLocale(QLocale::Spanish, QLocale::Spain), "9", 0, "1875"},
        {QLocale(QLocale::German, QLocale::Germany), "9", 0, "1875"},
        {QLocale(QLocale::Spanish, QLocale::Mexico), "8", 1, "1795"}, // writes 1.5
        {QLocale::c(), "8", 1, "1795"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "8", 1, "1795"},
    };
    // A default-constructed QLocale copies the current default; it is restored after the loop so
    // later tests see it.
    const QLocale before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        test::ScriptedDialogs dialogs;
        MealsWindow window(dialogs, dialogs);
        window.showForm();
        // click() is used instead of QTest clicks, since this window is shown but not activated.
        window.findChild<QButtonGroup*>("OptBtn")->button(4)->click();
        window.setText(fieldNamed("UNbreadTxtBx"), "1,5");
        window.setText(fieldNamed("UPbreadTxtBx"), "3,5");
        window.setText(fieldNamed("UAfruitTxtBx"), "1.5"); // the period counts everywhere
        window.findChild<QPushButton*>("UCalcBtn")->click();
        EXPECT_EQ(window.text(fieldNamed("UTbreadTxTbx")), c.comma);
        EXPECT_EQ(dialogs.errorReports().size(), c.reports);
        EXPECT_EQ(window.text(fieldNamed("UTfruitTxtBx")), "5") << "1.5 counts as 2";
        EXPECT_EQ(window.text(fieldNamed("UCalTxtBx")), c.calories) << "plain digits, no grouping";
    }
    QLocale::setDefault(before);
}

// The same input goes through the widgets and through MealsHandlers on a MemoryFieldModel, and
// every box's text and every error report must agree.
TEST_F(MealsWindowTest, CalcThroughTheWindowGivesTheSameBoxesAsTheModel) {
    showAndActivate();
    QTest::mouseClick(window->findChild<QButtonGroup*>("OptBtn")->button(4), Qt::LeftButton);
    auto typeInto = [&](const char* name, const char* text) {
        auto* box = child<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    typeInto("UNbreadTxtBx", "3");
    typeInto("UPHmeatTxtBx", "1.5");
    typeInto("USfatTxtBx", "two");
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);

    MemoryFieldModel model;
    test::ScriptedDialogs modelDialogs;
    MealsHandlers planner(model, modelDialogs, modelDialogs);
    // selectOption and then OptBtn_Click(4) give the model what clicking option 4 gives the
    // window.
    model.selectOption(4);
    planner.OptBtn_Click(4);
    model.setText(fieldNamed("UNbreadTxtBx"), "3");
    model.setText(fieldNamed("UPHmeatTxtBx"), "1.5");
    model.setText(fieldNamed("USfatTxtBx"), "two");
    planner.UCalcBtn_Click();

    for (const Field& field : allFields()) {
        EXPECT_EQ(window->text(field), model.text(field)) << field.name();
    }
    // 1795, plus 80 for the third lunch bread, plus 200 for the 1.5 high-fat meat; the word two is
    // not a count and leaves the fat total as it was.
    EXPECT_EQ(child<QLineEdit>("UCalTxtBx")->text(), QString::number(1795 + 80 + 200));
    EXPECT_EQ(dialogs.errorReports(), modelDialogs.errorReports());
    EXPECT_EQ(dialogs.errorReports().size(), 1U) << "the fat row; its previous total is used";
}

TEST_F(MealsWindowTest, ThePrintButtonRunsThePrintCommandItIsGiven) {
    showAndActivate();
    QTest::mouseClick(child<QPushButton>("Print"), Qt::LeftButton); // none given: nothing
    int printed = 0;
    window->setPrintCommand([&printed] { ++printed; });
    QTest::mouseClick(child<QPushButton>("Print"), Qt::LeftButton);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(dialogs.events.empty());
}

// setCalorieSelected(true) is called before the first show; the load step clears it, and a later
// show, which runs no load step, keeps it.
TEST_F(MealsWindowTest, TheLoadStepCentresTheWindowOnItsScreenOnce) {
    window->setCalorieSelected(true);
    window->showForm();
    // Centred by the outer size: the load step runs before the frame is known and centres by
    // the 695 x 558 client area, then the window is centred again once it has its frame. The
    // position is that of the frame's top-left corner.
    const QRect screen = window->screen()->geometry();
    const QSize outer = window->frameGeometry().size();
    EXPECT_NE(outer, QSize(695, 558)) << "this platform draws a frame";
    EXPECT_EQ(window->size(), QSize(695, 558));
    // The frame's corner is centred, with halves rounded by lround: a 1920 x 1080 screen and a 705
    // x 592 frame give (608, 244), where 607.5 rounds up.
    EXPECT_EQ(window->pos(),
              QPoint(static_cast<int>(std::lround((screen.width() - outer.width()) / 2.0)),
                     static_cast<int>(std::lround((screen.height() - outer.height()) / 2.0))));
    EXPECT_FALSE(window->calorieSelected());

    window->hide();
    window->move(3, 4);
    window->setCalorieSelected(true);
    window->showForm();
    EXPECT_EQ(window->pos(), QPoint(3, 4)) << "a second show runs no second load step";
    EXPECT_TRUE(window->calorieSelected());
}

// Answering No to the exit question refuses the close: close() returns false and the window stays
// visible.
TEST_F(MealsWindowTest, ClosingTheWindowAsksTheDoneQuestion) {
    showAndActivate();
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"beep", "box: Are you sure you want to EXIT the program"}));
}

// With no level chosen, UnDo and Calc both beep and show the same message.
TEST_F(MealsWindowTest, ButtonsRunTheirHandlers) {
    showAndActivate();
    QTest::mouseClick(child<QPushButton>("UnDo"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("UCalcBtn"), Qt::LeftButton);
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"beep", "box: You must make a Calorie selection first",
                                        "beep", "box: You must make a Calorie selection first"}));
    // Yes to Done ends the process, which the child-process tests show.
    dialogs.answers = {Answer::No};
    // Answered No, so the process goes on.
    QTest::mouseClick(child<QPushButton>("Done"), Qt::LeftButton);
    EXPECT_EQ(dialogs.events.back(), "box: Are you sure you want to EXIT the program");
}

} // namespace
} // namespace corvanta
