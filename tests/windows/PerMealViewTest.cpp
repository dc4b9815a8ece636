/*
 * Tests the per-meal view that MealsWindow opens with Ctrl+M or togglePerMeal. The view is a
 * separate window whose PerMealTable shows, for each meal and for the day, the figures, the
 * carbohydrate units and a typed target. The fixture shows the planner, makes it active, drives
 * its level buttons and named boxes, and reads or writes the table cell by cell. Each figure is
 * checked against the planner's level, Calc and UnDo. The unit and the targets are checked in
 * carbohydrate(), in the saved plan file and against the default locale.
 */
#include "windows/PerMealView.h"

#include "support/ScriptedDialogs.h"
#include "windows/MealsWindow.h"
#include "windows/PlanCommands.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace corvanta {
namespace {

class PerMealViewTest : public ::testing::Test {
protected:
    // Key sequences sent to the window reach its shortcuts only while it is the active window, so
    // setup waits until it is.
    void SetUp() override {
        window->showForm();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void chooseLevel(int index) {
        window->findChild<QButtonGroup*>("OptBtn")->button(index)->click();
    }
    void click(const char* button) { window->findChild<QPushButton*>(button)->click(); }
    QLineEdit* box(const char* name) const {
        return window->findChild<QLineEdit*>(QLatin1String(name));
    }
    // Gives nullptr while the view has not been opened, instead of a lookup on a widget that does
    // not exist yet.
    QTableWidget* table() const {
        return window->perMeal() == nullptr
                   ? nullptr
                   : window->perMeal()->findChild<QTableWidget*>("PerMealTable");
    }
    // A row of the view: kcal, carbohydrate, protein and fat in grams, units, target.
    QStringList row(int index) const {
        // Reads every column, so the list has six entries, with "" for a target left empty.
        QStringList cells;
        for (int column = 0; column < table()->columnCount(); ++column) {
            cells << table()->item(index, column)->text();
        }
        return cells;
    }
    // Column 5 holds the target; setting the item's text counts as the user's edit, which the view
    // then checks and stores.
    void typeTarget(int meal, const QString& target) { table()->item(meal, 5)->setText(target); }

    test::ScriptedDialogs dialogs;
    // Both dialog roles go to the one ScriptedDialogs, so every message the window shows lands in
    // dialogs.shown.
    std::unique_ptr<MealsWindow> window = std::make_unique<MealsWindow>(dialogs, dialogs);
};

TEST_F(PerMealViewTest, CtrlMOpensAndClosesAWindowOfItsOwnAndThePlannerStaysAsItWas) {
    // The geometry of every child of the planner is taken before the view opens, to be compared
    // afterwards.
    QList<QRect> before;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        before << control->geometry();
    }
    // Ctrl+M goes to the planner, not to the view, so the shortcut belongs to the planner window.
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+M")));
    ASSERT_NE(window->perMeal(), nullptr);
    EXPECT_TRUE(window->perMeal()->isVisible());
    EXPECT_TRUE(window->perMeal()->isWindow());
    EXPECT_EQ(window->perMeal()->windowTitle(), "Per meal");
    EXPECT_EQ(window->size(), QSize(695, 558));
    QList<QRect> after;
    for (const QWidget* control : controls) {
        after << control->geometry();
    }
    EXPECT_EQ(after, before) << "no control of the planner moved or changed its size";
    EXPECT_FALSE(window->isAncestorOf(table())) << "no stop added to the planner's Tab order";

    // The view is a top-level window and may take activation when shown; making the planner active
    // again lets the second Ctrl+M reach it, and that press hides the view.
    QApplication::setActiveWindow(window.get());
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_FALSE(window->perMeal()->isVisible());
}

TEST_F(PerMealViewTest, ScreenReadersFindEachFigureByItsMealAndColumn) {
    // Here the level is chosen before the view opens, the reverse of the next test, so the view
    // must fill itself from the current plan when it appears.
    chooseLevel(4);
    window->togglePerMeal();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    // Five rows, the four meals and the day, by the six columns that row() reads.
    EXPECT_EQ(grid->tableInterface()->rowCount(), 5);
    EXPECT_EQ(grid->tableInterface()->columnCount(), 6);
    // Row 1, column 0 is lunch's kcal, so its headers must read Lunch and kcal.
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    const auto rows = cell->tableCellInterface()->rowHeaderCells();
    const auto columns = cell->tableCellInterface()->columnHeaderCells();
    // Qt hands out header cells it keeps nowhere: given to its registry, they go with it.
    for (QAccessibleInterface* header : rows + columns) {
        QAccessible::registerAccessibleInterface(header);
    }
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(rows[0]->text(QAccessible::Name), "Lunch");
    EXPECT_EQ(columns[0]->text(QAccessible::Name), "kcal");
    EXPECT_EQ(cell->text(QAccessible::Name), "590");
}

TEST_F(PerMealViewTest, TheFiguresFollowALevelCalcAndUnDo) {
    // The view is already open when the level is chosen and must follow it.
    window->togglePerMeal();
    chooseLevel(4);
    EXPECT_EQ(row(1), (QStringList{"590", "62", "37", "21.5", "4", ""}));
    EXPECT_EQ(row(4).at(0), "1795") << "the day as the plan's calories";

    box("UNbreadTxtBx")->setText("3");
    EXPECT_EQ(row(1).at(0), "590") << "typing alone changes nothing, as in the grid";
    click("UCalcBtn");
    EXPECT_EQ(row(1), (QStringList{"670", "77", "40", "22.3", "5", ""}));
    EXPECT_EQ(row(4).at(0), box("UCalTxtBx")->text()) << "the day's kcal equals Calc's";

    // A dinner box holding no number leaves dinner without figures, and the day, which needs every
    // meal, has none either.
    box("UPvegTxtBx")->setText("two");
    click("UCalcBtn");
    EXPECT_EQ(row(2), (QStringList{"–", "–", "–", "–", "–", ""})) << "dinner holds no count";
    EXPECT_EQ(row(4).at(0), "–");
    EXPECT_EQ(row(0).at(0), "415") << "the other meals keep their figures";

    // UnDo brings back the counts from before this Calc, and with them dinner's 560 and the day's
    // 1795.
    click("UnDo");
    EXPECT_EQ(row(2).at(0), "560");
    EXPECT_EQ(row(4).at(0), "1795");
}

TEST_F(PerMealViewTest, TheUnitAndTheTargetsAreSetInTheViewAndMissedTargetsSaidInWords) {
    chooseLevel(4);
    window->togglePerMeal();
    auto* unit = window->perMeal()->findChild<QComboBox*>("UnitBox");
    EXPECT_EQ(unit->currentText(), "exchanges of 15 g");
    // findData(10) picks the entry whose item data is 10 grams; column 4's header and figures
    // follow the choice.
    unit->setCurrentIndex(unit->findData(10));
    EXPECT_EQ(table()->horizontalHeaderItem(4)->text(), "Carbohydrate\n(portions of 10 g)");
    EXPECT_EQ(row(1).at(4), "6") << "62 g are 6.2 portions of 10 g";

    // Lunch's 6 portions exceed the target of 4.5, so the cell shows the count, the target and the
    // word above.
    typeTarget(1, "4.5");
    EXPECT_EQ(row(1).at(4), "6 / 4.5 (above)");
    EXPECT_EQ(row(1).at(5), "4.5");
    typeTarget(0, "7");
    EXPECT_EQ(row(0).at(4), "7 / 7") << "on target: no word";
    typeTarget(2, "9");
    EXPECT_EQ(row(2).at(4), "7 / 9 (below)");
    EXPECT_TRUE(row(4).at(5).isEmpty()) << "the snack has no target, nor has the day";
    typeTarget(3, "3");
    // With targets 7, 4.5, 9 and 3 on the four meals, the day's target is 7 + 4.5 + 9 + 3 = 23.5.
    EXPECT_EQ(row(4).at(5), "23.5") << "the day's target is the sum of the meals'";

    dialogs.shown.clear();
    // 2.3 is not a multiple of one half, so it is refused with a single message and row 0 keeps 7.
    typeTarget(0, "2.3");
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, "\"2.3\" is no target: type a number of units in steps of "
                                     "one half, such as 3 or 4.5, or leave it empty.");
    EXPECT_EQ(row(0).at(5), "7") << "the target it had";
    typeTarget(0, "");
    // Targets are kept in halves: lunch's 4.5 is 9, and the emptied target of row 0 is nullopt.
    EXPECT_EQ(window->carbohydrate().targetHalves[0], std::nullopt);
    EXPECT_EQ(window->carbohydrate().targetHalves[1], 9);
    EXPECT_EQ(window->carbohydrate().unitGrams, 10);
}

TEST_F(PerMealViewTest, TheUnitAndTargetsTravelWithThePlanFileAndTheViewFollowsAnOpenedPlan) {
    QTemporaryDir dir;
    chooseLevel(4);
    window->togglePerMeal();
    auto* unit = window->perMeal()->findChild<QComboBox*>("UnitBox");
    // Units of 12 g, and a lunch target of 5 that is kept as 10 halves.
    unit->setCurrentIndex(unit->findData(12));
    typeTarget(1, "5");
    QString path = dir.filePath("targets.corvanta");
    window->plans().setAskPath([&](PlanCommands::PathQuestion, const QString&) { return path; });
    ASSERT_TRUE(window->plans().save());
    EXPECT_FALSE(window->isWindowModified());
    // The mark follows the difference from the saved file: 5.5 sets it, and going back to 5 clears
    // it again.
    typeTarget(1, "5.5");
    EXPECT_TRUE(window->isWindowModified()) << "a target changed is a change of the plan";
    typeTarget(1, "5");
    EXPECT_FALSE(window->isWindowModified());

    // A second window with its own dialogs reads the file, so nothing it shows mixes with the
    // fixture's messages.
    test::ScriptedDialogs otherDialogs;
    MealsWindow other(otherDialogs, otherDialogs);
    // The view, open before, follows the plan opened: its figures, unit and targets.
    other.togglePerMeal();
    ASSERT_TRUE(other.plans().openFile(path));
    EXPECT_EQ(other.carbohydrate().unitGrams, 12);
    EXPECT_EQ(other.carbohydrate().targetHalves,
              (std::array<std::optional<int>, 4>{std::nullopt, 10, std::nullopt, std::nullopt}));
    auto* otherTable = other.perMeal()->findChild<QTableWidget*>("PerMealTable");
    // Lunch's carbohydrate comes out as 5, equal to its target of 5, so neither above nor below
    // follows.
    EXPECT_EQ(otherTable->item(1, 4)->text(), "5 / 5") << "62 g are 5.17 units of 12 g";
}

TEST_F(PerMealViewTest, SpainCountsInPortionsOfTenGramsAndOthersInExchanges) {
    // The window is built under each default locale, and the default is restored at once so later
    // tests keep their own locale.
    for (const auto& [locale, grams] : {std::pair{"es_ES", 10}, {"es_MX", 15}, {"en_US", 15}}) {
        SCOPED_TRACE(locale);
        const QLocale before;
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        test::ScriptedDialogs quiet;
        const MealsWindow fresh(quiet, quiet);
        QLocale::setDefault(before);
        // The unit is fixed when the window is built: it outlasts the locale being restored.
        EXPECT_EQ(fresh.carbohydrate().unitGrams, grams);
    }
}

} // namespace
} // namespace corvanta
