/*
 * Exercises the User grid's Calc handler and its per-row day-total step on the in-memory field
 * model. The tests cover calories and rounded percentage shares for stored levels and for
 * single-group days, day totals recomputed from the meal boxes, and the error reports given when a
 * box holds no count. The fixture chooses a level, zeroes the meal boxes and sets named ones.
 * results reads calories, carbohydrate, protein and fat in that order. reportLines keeps only each
 * report's first line, which carries its number and handler.
 */
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "support/PlannerFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace corvanta {
namespace {

using test::firstLine;
using test::ProgramEnded;
using test::ScriptedDialogs;

class CalcTest : public test::PlannerFixture {
protected:
    // A level chosen, then every User meal box set to "0" except the given ones.
    void dayOf(const std::map<std::string, std::string>& boxes) {
        // Calc refuses to work until a level is chosen, so every day starts from level 1's plan.
        chooseLevel(1);
        zeroUserMeals();
        for (const auto& [name, text] : boxes) {
            model.setText(fieldNamed(name), text);
        }
    }

    std::vector<std::string> results() const {
        return {box("UCalTxtBx"), box("UCarbTxtBx"), box("UProteinTxtBx"), box("UFatTxtBx")};
    }
    std::vector<std::string> reportLines() const {
        std::vector<std::string> lines;
        for (const std::string& report : dialogs.errorReports()) {
            lines.push_back(firstLine(report));
        }
        return lines;
    }
};

using Results = std::vector<std::string>;

TEST_F(CalcTest, ReproducesThePlansOfEveryWorkedLevel) {
    struct Case {
        int level;
        Results results;
    };
    const Case cases[] = {
        {1, {"1235", "55", "23", "22"}},
        {2, {"1385", "55", "22", "24"}}, // 23.78 against a stored 23; the shares add up to 101
        {6, {"2235", "60", "19", "20"}}, // protein 19.33 against a stored 20
        {8, {"2600", "57", "20", "23"}}, // fat 585 / 2600 * 100 = 22.5 exactly, a half going up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Each case loads a new level, so the previous case's boxes are replaced before Calc runs.
        chooseLevel(c.level);
        planner.UCalcBtn_Click();
        EXPECT_EQ(results(), c.results);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(CalcTest, SingleGroupDays) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> boxes;
        Results results;
    };
    // One fruit is 60 kcal, all carbohydrate, so protein and fat are empty rather than 0. "1.5"
    // rounds half to even, to 2. -1 bread with 2 fruit is -80 + 120 = 40 kcal, so the shares pass
    // 100 and go negative.
    const Case cases[] = {
        {"one fruit", {{"USfruitTxtBx", "1"}}, {"60", "100", "", ""}},
        {"four lean meat", {{"UNLmeatTxTBx", "4"}}, {"220", "", "51", "49"}},
        {"one skim milk", {{"UASmilkTxtBx", "1"}}, {"90", "53", "36", "9"}},
        {"one and a half fruit counts as two", {{"UAfruitTxtBx", "1.5"}}, {"120", "100", "", ""}},
        {"negative bread",
         {{"UAbreadTxtBx", "-1"}, {"UNfruitTxtBx", "2"}},
         {"40", "150", "-30", "-18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dayOf(c.boxes);
        planner.UCalcBtn_Click();
        EXPECT_EQ(results(), c.results);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(CalcTest, DayTotalsAreRecomputedFromTheMealBoxes) {
    chooseLevel(4);
    // One more bread serving raises the bread total from 8 to 9 and the calories by 80.
    model.setText(fieldNamed("UNbreadTxtBx"), "3");
    model.setText(fieldNamed("UTfruitTxtBx"), "40"); // typed into a day total: overwritten
    // The padded " 2 " still parses; with the -1, the high-fat meat total is 1, adding 100 kcal.
    model.setText(fieldNamed("UAHmeatTxtBx"), " 2 ");
    model.setText(fieldNamed("UPHmeatTxtBx"), "-1");
    planner.UCalcBtn_Click();
    EXPECT_EQ(box("UTbreadTxTbx"), "9");
    EXPECT_EQ(box("UTfruitTxtBx"), "5");
    EXPECT_EQ(box("UTHmeatTxtBx"), "1");
    EXPECT_EQ(box("UCalTxtBx"), std::to_string(1795 + 80 + 100));
    EXPECT_EQ(box("PCalTxtBx"), "1795") << "the Program grid is not touched";
}

TEST_F(CalcTest, EachDayTotalRecomputesItsOwnRowAndNoOther) {
    struct Case {
        FoodGroup group;
        const char* totalBox;
        const char* expected;
    };
    // Row i of the User grid holds i + 1 servings at breakfast and at snack time.
    const Case cases[] = {
        {FoodGroup::Bread, "UTbreadTxTbx", "2"},
        {FoodGroup::LeanMeat, "UTLmeatTxtBx", "4"},
        {FoodGroup::MediumFatMeat, "UTMmeatTxtBx", "6"},
        {FoodGroup::HighFatMeat, "UTHmeatTxtBx", "8"},
        {FoodGroup::Vegetable, "UTvegTxtBx", "10"},
        {FoodGroup::Fruit, "UTfruitTxtBx", "12"},
        {FoodGroup::SkimMilk, "UTSmilkTxtBx", "14"},
        {FoodGroup::LowFatMilk, "UTLmilkTxtBx", "16"},
        {FoodGroup::WholeMilk, "UTWmilkTxtBx", "18"},
        {FoodGroup::Fat, "UTfatTxtBx", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalBox);
        zeroUserMeals();
        for (FoodGroup group : kFoodGroups) {
            const std::string count = std::to_string(indexOf(group) + 1);
            model.setText(Field::user(MealSlot::Breakfast, group), count);
            model.setText(Field::user(MealSlot::Snack, group), count);
            // "old" in every total shows whether any row other than the chosen one was touched.
            model.setText(Field::user(MealSlot::Total, group), "old");
        }
        // dayTotal rewrites only its own group's total: 2 × (index + 1), from breakfast and snack.
        planner.dayTotal(c.group);
        for (FoodGroup group : kFoodGroups) {
            const Field total = Field::user(MealSlot::Total, group);
            EXPECT_EQ(model.text(total), total.name() == c.totalBox ? c.expected : "old")
                << total.name();
        }
    }
}

TEST_F(CalcTest, CalcBringsEveryRowsDayTotalUpToDate) {
    chooseLevel(1);
    zeroUserMeals();
    for (FoodGroup group : kFoodGroups) {
        model.setText(Field::user(MealSlot::Dinner, group), std::to_string(indexOf(group) + 1));
        // -5 in every total is overwritten, since each row's meal boxes all hold counts.
        model.setText(Field::user(MealSlot::Total, group), "-5");
    }
    planner.UCalcBtn_Click();
    for (FoodGroup group : kFoodGroups) {
        const Field total = Field::user(MealSlot::Total, group);
        EXPECT_EQ(model.text(total), std::to_string(indexOf(group) + 1)) << total.name();
    }
    EXPECT_TRUE(dialogs.errorReports().empty());
}

TEST_F(CalcTest, ADayWithoutCaloriesShowsZeroAndReportsEachShare) {
    chooseLevel(1);
    planner.UCalcBtn_Click(); // leaves 55, 23, 22 in the share boxes
    // dayOf zeroes every meal box, so the day has 0 kcal.
    dayOf({});
    model.setText(fieldNamed("UCarbTxtBx"), "55");
    model.setText(fieldNamed("UProteinTxtBx"), "23");
    model.setText(fieldNamed("UFatTxtBx"), "22");
    // Cleared so that only this Calc's reports are counted.
    dialogs.shown.clear();

    planner.UCalcBtn_Click();

    EXPECT_EQ(results(), (Results{"0", "55", "23", "22"}));
    // One 1002 report for each share, while the share boxes keep 55, 23 and 22.
    EXPECT_EQ(reportLines(),
              std::vector<std::string>(3, "Error 1002 in Sub UCalcBtn_Click() (Line = 0)"));
}

TEST_F(CalcTest, AMealBoxThatIsNotACountCostsOnlyItsOwnRow) {
    chooseLevel(1);
    model.setText(fieldNamed("UNbreadTxtBx"), "");
    model.setText(fieldNamed("UAfruitTxtBx"), "2"); // the fruit row is still recomputed
    model.setText(fieldNamed("UTbreadTxTbx"), "5");

    planner.UCalcBtn_Click();

    EXPECT_EQ(reportLines(),
              (std::vector<std::string>{"Error 1001 in Sub UCalcBtn_Click() (Line = 0)"}));
    EXPECT_EQ(box("UTbreadTxTbx"), "5") << "the previous day total stays and is used";
    EXPECT_EQ(box("UTfruitTxtBx"), "5");
    // The 60 over level 1's 1235 is the one extra fruit serving.
    EXPECT_EQ(box("UCalTxtBx"), "1295");
}

TEST_F(CalcTest, TextsThatAreNotCountsAreReportedOncePerFailingStep) {
    struct Case {
        const char* name;
        const char* box;
        const char* text;
        const char* dayTotal; // what the row's day-total box held before
        int reports;
        const char* kcal;
    };
    // 995 is 1235 less level 1's four fruit servings of 60: in each case the fruit row adds
    // nothing.
    const Case cases[] = {
        // The day total cannot be recomputed and still holds an earlier text that is not a
        // count either: the row is reported twice and adds nothing.
        {"letters in a meal box, empty day total", "UAfruitTxtBx", "abc", "", 2, "995"},
        // A day total of exactly one space is skipped without a second report.
        {"one space in the day total", "UAfruitTxtBx", " ", " ", 1, "995"},
        {"two spaces in the day total", "UAfruitTxtBx", "", "  ", 2, "995"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        chooseLevel(1);
        model.setText(fieldNamed(c.box), c.text);
        model.setText(fieldNamed("UTfruitTxtBx"), c.dayTotal);
        planner.UCalcBtn_Click();
        EXPECT_EQ(dialogs.errorReports().size(), static_cast<std::size_t>(c.reports));
        EXPECT_EQ(box("UCalTxtBx"), c.kcal);
    }
}

TEST_F(CalcTest, FourBoxesOf32767MakeADayTotalBeyondTheCountRange) {
    // 4 × 32767 = 131068 is beyond the count range, so the bread row is dropped and the day is one
    // fat serving of 45 kcal, all of it fat.
    dayOf({{"UAbreadTxtBx", "32767"},
           {"UNbreadTxtBx", "32767"},
           {"UPbreadTxtBx", "32767"},
           {"USbreadTxtBx", "32767"},
           {"UAfatTxtBx", "1"}});
    planner.UCalcBtn_Click();
    EXPECT_EQ(box("UTbreadTxTbx"), "131068");
    // The day total itself is then no count: reported once, and the row adds nothing.
    EXPECT_EQ(dialogs.errorReports().size(), 1U);
    EXPECT_EQ(results(), (Results{"45", "", "", "100"}));
}

TEST_F(CalcTest, CancelInAReportRunsNoFurtherStep) {
    chooseLevel(1);
    model.setText(fieldNamed("UAbreadTxtBx"), "x");
    // Cancel in the first error report throws ProgramEnded, so Calc stops there.
    dialogs.answers = {Answer::Cancel};
    EXPECT_THROW(planner.UCalcBtn_Click(), ProgramEnded);
    // The calories box still holds one space and only one dialog was shown, so no later step ran.
    EXPECT_EQ(box("UCalTxtBx"), " ");
    EXPECT_EQ(dialogs.shown.size(), 1U);
}

} // namespace
} // namespace corvanta
