/*
 * Tests how a DayPlan, a calorie level plus a 4 by 10 grid of serving counts, moves between code
 * and the planner window's User grid. openPlan turns on the level's option button, loads that
 * level's Program figures, overwrites the User entry boxes and recalculates. userPlan reads the
 * User entry boxes back, and planToSave refuses with a beep and a message box when nothing can be
 * read. Each test shares the fixture's model, scripted dialogs and planner.
 */
#include "core/DayPlan.h"

#include "handlers/MealsHandlers.h"
#include "support/PlannerFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace corvanta {
namespace {

using test::allTexts;

using DayPlanTest = test::PlannerFixture;

// The 1800 plan with lunch's bread raised from 2 to 3.
DayPlan lunchHeavy() {
    DayPlan plan;
    plan.level = 4;
    // Rows are breakfast, lunch, dinner, snack. The ten columns follow the User grid's rows:
    // bread, three meats, vegetable, fruit, three milks, fat. Apart from lunch's bread, the
    // numbers match level 4's table, so only that one box differs from the Program grid.
    const std::array<std::array<std::int16_t, 10>, 4> servings{{
        {2, 0, 0, 0, 0, 2, 1, 0, 0, 1},
        {3, 3, 0, 0, 1, 1, 1, 0, 0, 2},
        {3, 3, 0, 0, 2, 1, 0, 0, 0, 1},
        {1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
    }};
    plan.servings = servings;
    return plan;
}

// Level 9 and a stale calorie box come first, so the test shows that openPlan replaces both the
// chosen level and any earlier User text.
TEST_F(DayPlanTest, OpeningAPlanChoosesItsLevelFillsTheUserGridAndCalculates) {
    chooseLevel(9);
    type("UCalTxtBx", "stale");
    planner.openPlan(lunchHeavy());

    EXPECT_TRUE(model.calorieSelected());
    EXPECT_TRUE(model.isOptionOn(4));
    EXPECT_EQ(box("PCalTxtBx"), "1795") << "the Program grid holds the 1800 plan";
    EXPECT_EQ(box("PNbreadTxtBx"), "2");
    EXPECT_EQ(box("UNbreadTxtBx"), "3");
    // The bread day total is 2 + 3 + 3 + 1 = 9 across the four meals.
    EXPECT_EQ(box("UTbreadTxTbx"), "9") << "the day totals as Calc writes them";
    // 1875 is 80 above the Program's 1795, and the one added bread serving is the only difference
    // between the grids.
    EXPECT_EQ(box("UCalTxtBx"), "1875");
    EXPECT_EQ(box("UCarbTxtBx"), "56");
    EXPECT_EQ(box("UProteinTxtBx"), "21");
    EXPECT_EQ(box("UFatTxtBx"), "23");
    EXPECT_TRUE(dialogs.events.empty());

    // The same figures as a user typing the change and pressing Calc.
    test::MemoryPlannerWindow typed;
    typed.chooseLevel(4);
    typed.type("UNbreadTxtBx", "3");
    typed.planner.UCalcBtn_Click();
    EXPECT_EQ(allTexts(model), allTexts(typed.model));
}

// userPlan trims spaces, rounds a halfway value to the even neighbour and keeps a negative count.
// Opening the result in another window and reading it again must give an equal plan.
TEST_F(DayPlanTest, TheUserPlanIsWhatCalcReadsAndComesBackWhole) {
    chooseLevel(4);
    type("UNbreadTxtBx", " 3 ");
    type("UAfatTxtBx", "2.5"); // halves go to the even neighbour
    type("USfruitTxtBx", "-7");
    const std::optional<DayPlan> plan = planner.userPlan();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->level, 4);
    EXPECT_EQ(plan->count(MealSlot::Lunch, FoodGroup::Bread), 3);
    EXPECT_EQ(plan->count(MealSlot::Breakfast, FoodGroup::Fat), 2);
    EXPECT_EQ(plan->count(MealSlot::Snack, FoodGroup::Fruit), -7);

    test::MemoryPlannerWindow other;
    other.planner.openPlan(*plan);
    EXPECT_EQ(other.planner.userPlan(), plan);
}

TEST_F(DayPlanTest, SavingRefusesAsPrintDoesAndNamesABoxThatHoldsNoCount) {
    // A fresh window has no level and all boxes empty, so saving refuses with the empty-boxes
    // message.
    EXPECT_FALSE(planner.planToSave());
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"beep", "box: The boxes are EMPTY !!!"}));

    chooseLevel(4);
    // The events are cleared so the later comparison sees only the second refusal.
    dialogs.events.clear();
    type("UPvegTxtBx", "two");
    // The empty snack fat box also holds no count, but the dinner vegetable box comes first in row
    // order, so it is the one reported.
    type("USfatTxtBx", "");
    std::optional<MealBox> unread;
    // The out-parameter receives the first box that could not be read as a count.
    EXPECT_FALSE(planner.userPlan(&unread));
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->meal, MealSlot::Dinner) << "the first box without a count, row by row";
    EXPECT_EQ(unread->group, FoodGroup::Vegetable);

    EXPECT_FALSE(planner.planToSave());
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"beep", "box: The plan was not saved: the Vegetable box "
                                                "of Dinner holds no number of servings."}));
    EXPECT_EQ(dialogs.shown.back().icon, Icon::Exclamation);
}

} // namespace
} // namespace corvanta
