/*
 * Tests the meal-figure functions: rounding carbohydrate to half units of a chosen size, working
 * each meal's calories, carbohydrate, protein and fat from its serving counts, summing the meals
 * to a day, deriving the day's carbohydrate target, and writing a plan as CSV. Most tests start
 * from lunchHeavy, a level-4 plan, so lunch and the day can be checked against hand-worked sums.
 * Weights are held in decigrams, so 770 is 77 g.
 */
#include "core/MealFigures.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// The 1800 plan with lunch's bread raised from 2 to 3.
DayPlan lunchHeavy() {
    DayPlan plan;
    plan.level = 4;
    // Rows are breakfast, lunch, dinner and snack; columns follow the CSV header's group order:
    // bread, lean meat, medium-fat meat, high-fat meat, vegetable, fruit, skim milk, low-fat milk,
    // whole milk, fat.
    plan.servings = {{
        {2, 0, 0, 0, 0, 2, 1, 0, 0, 1},
        {3, 3, 0, 0, 1, 1, 1, 0, 0, 2},
        {3, 3, 0, 0, 2, 1, 0, 0, 0, 1},
        {1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
    }};
    return plan;
}

// Worked cases: 520 dg at 15 g per unit is 3.47, so 3.5; 390 at 12 is exactly 3.25 and rounds up
// to 3.5; -25 at 10 is -0.25 and goes up to 0; -75 is -0.75 and goes up to -0.5; -76 is -1.
TEST(MealFiguresTest, UnitsGoToTheNearestHalfWithExactQuartersUp) {
    // carbDecigrams is tenths of a gram, unit is grams per unit, and units is the expected text.
    struct Case {
        std::int64_t carbDecigrams;
        int unit;
        const char* units;
    };
    const Case cases[] = {
        {450, 15, "3"},   {520, 15, "3.5"}, {410, 15, "2.5"},  {390, 12, "3.5"},
        {325, 10, "3.5"}, {75, 10, "1"},    {25, 10, "0.5"},   {24, 10, "0"},
        {0, 12, "0"},     {-25, 10, "0"},   {-75, 10, "-0.5"}, {-76, 10, "-1"},
    };
    for (const Case& c : cases) {
        // One assertion serves every case, so the trace names the input that failed.
        SCOPED_TRACE(std::to_string(c.carbDecigrams) + " dg in units of " + std::to_string(c.unit));
        // carbHalfUnits returns a count of half units; halvesText writes that count back as
        // decimal text, so 7 halves reads "3.5".
        EXPECT_EQ(halvesText(carbHalfUnits(c.carbDecigrams, c.unit)), c.units);
    }
}

TEST(MealFiguresTest, EachMealByThePerServingTableAndTheDayAsTheirSum) {
    // Every figure below uses 15 g of carbohydrate per unit unless a call passes another size.
    const DayFigures figures = dayFigures(lunchHeavy(), 15);
    ASSERT_TRUE(figures.meals[1]);
    const MealFigures& lunch = *figures.meals[1];
    // 3 bread, 3 lean meat, 1 vegetable, 1 fruit, 1 skim milk, 2 fat.
    EXPECT_EQ(lunch.kcal, 240 + 165 + 25 + 60 + 90 + 90);
    EXPECT_EQ(lunch.carbDecigrams, 770);
    EXPECT_EQ(lunch.proteinDecigrams, 400);
    // Fat per serving: 8 dg per bread, 30 per lean meat, 9 per skim milk and 50 per fat, giving
    // 223 dg, which is the CSV's 22.3 g.
    EXPECT_EQ(lunch.fatDecigrams, 24 + 90 + 9 + 100);
    EXPECT_EQ(halvesText(lunch.carbHalfUnits), "5") << "77 g are 5.13 exchanges of 15 g";
    ASSERT_TRUE(figures.day);
    EXPECT_EQ(figures.day->kcal, 1875) << "the day's calories as Calc works them out";
    // The expected value is the sum of the meals' already-rounded units, as the message spells
    // out.
    EXPECT_EQ(halvesText(figures.day->carbHalfUnits), "17.5") << "5 + 5 + 4.5 + 3";

    // The same 77 g is 7.7 units of 10 g, which rounds to 7.5, and 6.42 units of 12 g, which
    // rounds to 6.5.
    EXPECT_EQ(halvesText(dayFigures(lunchHeavy(), 10).meals[1]->carbHalfUnits), "7.5");
    EXPECT_EQ(halvesText(dayFigures(lunchHeavy(), 12).meals[1]->carbHalfUnits), "6.5");
}

TEST(MealFiguresTest, AMealWithABoxThatHoldsNoCountHasNoFiguresNorHasTheDay) {
    // A MealCounts entry is an optional count, so one box can hold no count while the others hold
    // numbers.
    std::array<MealCounts, 4> counts{};
    for (MealCounts& meal : counts) {
        meal.fill(std::int16_t{1});
    }
    // Dinner's vegetable box (column 4) is emptied, so dinner has no figures and the day cannot be
    // summed.
    counts[2][4] = std::nullopt;
    const DayFigures figures = dayFigures(counts, 15);
    EXPECT_TRUE(figures.meals[0]);
    EXPECT_EQ(figures.meals[0]->kcal, 800) << "one serving of every group";
    EXPECT_FALSE(figures.meals[2]);
    EXPECT_FALSE(figures.day);
}

TEST(MealFiguresTest, TheDaysTargetIsTheSumOfTheMealsWhereEveryMealHasOne) {
    using Targets = std::array<std::optional<int>, 4>;
    // An empty optional, used wherever a meal or the day is expected to have no target.
    const std::optional<std::int64_t> none;
    struct Case {
        Targets meals;
        std::optional<std::int64_t> day;
    };
    const Case cases[] = {
        {{8, 9, 10, 6}, 33}, // 4 + 4.5 + 5 + 3 units
        {{0, 0, 0, 0}, 0},   // a target of none at all is still a target
        {{8, std::nullopt, 10, 6}, none},
        {{}, none},
    };
    for (const Case& c : cases) {
        // The result holds five entries: the four meals at 0 to 3 and the day at index 4.
        const CarbTargets targets = carbTargets(c.meals);
        for (std::size_t meal = 0; meal < 4; ++meal) {
            EXPECT_EQ(targets[meal],
                      c.meals[meal] ? std::optional<std::int64_t>(*c.meals[meal]) : none);
        }
        // 8 + 9 + 10 + 6 half units gives 33; the day gets a target only when every meal has one.
        EXPECT_EQ(targets[4], c.day);
    }
}

TEST(MealFiguresTest, TheSummaryIsCsvWithItsHeaderAndFiveRows) {
    DayPlan plan = lunchHeavy();
    // Targets are held in half units, so 6 prints as 3 and 9 as 4.5; meals without a target leave
    // that column empty, and so does the day. Rows end in CRLF.
    plan.carbTargetHalves = {6, 9, std::nullopt, std::nullopt};
    EXPECT_EQ(summaryCsv(plan, 15),
              "meal,bread,lean_meat,medium_fat_meat,high_fat_meat,vegetable,fruit,skim_milk,"
              "low_fat_milk,whole_milk,fat,kcal,carbohydrate_g,carbohydrate_units,"
              "carbohydrate_target_units,protein_g,fat_g\r\n"
              "breakfast,2,0,0,0,0,2,1,0,0,1,415,72,5,3,14,7.5\r\n"
              "lunch,3,3,0,0,1,1,1,0,0,2,670,77,5,4.5,40,22.3\r\n"
              "dinner,3,3,0,0,2,1,0,0,0,1,560,70,4.5,,34,16.4\r\n"
              "snack,1,0,0,0,0,1,1,0,0,0,230,42,3,,11,1.7\r\n"
              "day,9,6,0,0,3,5,3,0,0,4,1875,261,17.5,,99,47.9\r\n");

    // With every meal targeted, 6 + 9 + 8 + 2 = 25 half units, so the day reads 12.5.
    plan.carbTargetHalves = {6, 9, 8, 2};
    const std::string csv = summaryCsv(plan, 15);
    EXPECT_NE(csv.find("day,9,6,0,0,3,5,3,0,0,4,1875,261,17.5,12.5,99,47.9\r\n"), std::string::npos)
        << "the day's target is the sum of the meals' where each has one: " << csv;
}

} // namespace
} // namespace corvanta
