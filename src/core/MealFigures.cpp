/*
 * Turns serving counts into nutrient figures and the CSV summary. mealFigures multiplies each
 * group's count by that group's per-serving values in 64-bit integers, then rounds the meal's
 * carbohydrate to half units. dayFigures runs mealFigures for each meal and adds the meal rows
 * into the day row. summaryCsv combines dayFigures, carbTargets and the text helpers into one row
 * per meal and one row for the day.
 */
#include "core/MealFigures.h"

#include "core/NutrientCalculation.h"

#include <cstdlib>

namespace corvanta {
namespace {

// Floor division, for negative counts too.
std::int64_t floorDiv(std::int64_t numerator, std::int64_t denominator) {
    // Integer division truncates toward zero, so one is taken off when the remainder is non-zero
    // and the signs differ: -7 / 2 gives -3, then -4.
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

// The column names of a food group in the summary.
constexpr std::array<const char*, kFoodGroups.size()> kGroupColumns{
    "bread", "lean_meat", "medium_fat_meat", "high_fat_meat", "vegetable",
    "fruit", "skim_milk", "low_fat_milk",    "whole_milk",    "fat"};
// The rows follow the kMeals order, since they are indexed by indexOf(meal).
constexpr std::array<const char*, kMeals.size()> kMealRows{"breakfast", "lunch", "dinner", "snack"};

} // namespace

// Example: 39 g in 12 g units is 390 decigrams, so the numerator is 780 and the denominator 120;
// (1560 + 120) / 240 = 7 halves, the 3.25 units going up to 3.5.
std::int64_t carbHalfUnits(std::int64_t carbDecigrams, int unitGrams) {
    // halves = grams / unit * 2 = decigrams * 2 / (unit * 10), rounded half up:
    // floor(x + 1/2) = floor((2 * numerator + denominator) / (2 * denominator)).
    const std::int64_t numerator = carbDecigrams * 2;
    const std::int64_t denominator = static_cast<std::int64_t>(unitGrams) * 10;
    return floorDiv(2 * numerator + denominator, 2 * denominator);
}

std::optional<MealFigures> mealFigures(const MealCounts& counts, int unitGrams) {
    MealFigures figures;
    for (FoodGroup group : kFoodGroups) {
        const std::optional<std::int16_t> count = counts.at(indexOf(group));
        if (!count) {
            // One box without a count leaves the whole meal without figures, not just that group.
            return std::nullopt;
        }
        const ServingNutrients& serving = servingNutrients(group);
        // The 16-bit count is widened before multiplying, so products and sums are done in 64
        // bits.
        figures.kcal += std::int64_t{*count} * serving.kcal;
        figures.carbDecigrams += std::int64_t{*count} * serving.carbDecigrams;
        figures.proteinDecigrams += std::int64_t{*count} * serving.proteinDecigrams;
        figures.fatDecigrams += std::int64_t{*count} * serving.fatDecigrams;
    }
    // Rounding is applied to the meal's total carbohydrate, not to each group's share.
    figures.carbHalfUnits = carbHalfUnits(figures.carbDecigrams, unitGrams);
    return figures;
}

DayFigures dayFigures(const std::array<MealCounts, kMeals.size()>& counts, int unitGrams) {
    DayFigures figures;
    MealFigures day;
    bool whole = true;
    for (MealSlot meal : kMeals) {
        std::optional<MealFigures>& one = figures.meals.at(indexOf(meal));
        one = mealFigures(counts.at(indexOf(meal)), unitGrams);
        if (!one) {
            whole = false;
            // The loop goes on, so the other meals still get figures when one meal has none.
            continue;
        }
        // The day row adds up the meals' rows, units as shown included.
        day.kcal += one->kcal;
        day.carbDecigrams += one->carbDecigrams;
        day.proteinDecigrams += one->proteinDecigrams;
        day.fatDecigrams += one->fatDecigrams;
        // The day's half units are the sum of the meals' rounded values, which can differ from
        // rounding the day's grams. Four meals of 20 g in 15 g units give 3 halves each, 12 in
        // all, where 80 g alone would round to 11.
        day.carbHalfUnits += one->carbHalfUnits;
    }
    if (whole) {
        figures.day = day;
    }
    return figures;
}

// Every count of a DayPlan is present, so through this overload each meal and the day always have
// figures.
DayFigures dayFigures(const DayPlan& plan, int unitGrams) {
    std::array<MealCounts, kMeals.size()> counts{};
    for (MealSlot meal : kMeals) {
        for (FoodGroup group : kFoodGroups) {
            counts.at(indexOf(meal)).at(indexOf(group)) = plan.count(meal, group);
        }
    }
    return dayFigures(counts, unitGrams);
}

CarbTargets carbTargets(const std::array<std::optional<int>, kMeals.size()>& mealTargets) {
    CarbTargets targets{};
    std::optional<std::int64_t> day = 0;
    for (std::size_t meal = 0; meal < mealTargets.size(); ++meal) {
        if (mealTargets.at(meal)) {
            targets.at(meal) = *mealTargets.at(meal);
        }
        // The day's sum becomes empty at the first meal without a target and stays empty: meals
        // {2, 3, none, 1} give no day target, while {2, 3, 4, 1} give 10 halves.
        day = targets.at(meal) && day ? std::optional(*day + *targets.at(meal)) : std::nullopt;
    }
    // The last slot, index kMeals.size(), holds the day.
    targets.back() = day;
    return targets;
}

std::string halvesText(std::int64_t halves) {
    const std::int64_t whole = halves / 2;
    // Division truncates toward zero: 7 gives whole 3 and "3.5", -7 gives -3 and "-3.5", and -4
    // gives "-2".
    if (halves % 2 == 0) {
        return std::to_string(whole);
    }
    // -1 half is "-0.5": the whole part alone would lose the sign.
    return (halves < 0 ? "-" : "") + std::to_string(std::llabs(whole)) + ".5";
}

// Examples: 223 gives "22.3", 5 gives "0.5", and -15 gives "-1.5" because the sign is written
// apart from the magnitude.
std::string tenthsText(std::int64_t tenths) {
    return (tenths < 0 ? "-" : "") + std::to_string(std::llabs(tenths) / 10) + "." +
           std::to_string(std::llabs(tenths) % 10);
}

std::string summaryCsv(const DayPlan& plan, int unitGrams) {
    std::string csv = "meal";
    for (const char* column : kGroupColumns) {
        csv += std::string(",") + column;
    }
    // Rows end in CRLF, the line break RFC 4180 names.
    csv += ",kcal,carbohydrate_g,carbohydrate_units,carbohydrate_target_units,protein_g,fat_g"
           "\r\n";

    const DayFigures figures = dayFigures(plan, unitGrams);
    auto row = [&csv](const std::string& name,
                      const std::array<std::int64_t, kFoodGroups.size()>& servings,
                      const MealFigures& meal, const std::optional<std::int64_t>& target) {
        csv += name;
        for (std::int64_t count : servings) {
            csv += "," + std::to_string(count);
        }
        // Carbohydrate and protein come in whole grams from every group.
        csv += "," + std::to_string(meal.kcal) + "," + std::to_string(meal.carbDecigrams / 10) +
               "," + halvesText(meal.carbHalfUnits) + "," +
               (target ? halvesText(*target) : std::string()) + "," +
               std::to_string(meal.proteinDecigrams / 10) + "," + tenthsText(meal.fatDecigrams) +
               "\r\n";
    };
    std::array<std::int64_t, kFoodGroups.size()> dayServings{};
    // The targets come from the plan, in its own half units, whatever unitGrams is passed.
    const CarbTargets targets = carbTargets(plan.carbTargetHalves);
    for (MealSlot meal : kMeals) {
        std::array<std::int64_t, kFoodGroups.size()> servings{};
        for (FoodGroup group : kFoodGroups) {
            servings.at(indexOf(group)) = plan.count(meal, group);
            dayServings.at(indexOf(group)) += plan.count(meal, group);
        }
        // The dereference relies on each meal having figures, which holds because a DayPlan's
        // counts are never missing.
        row(kMealRows.at(indexOf(meal)), servings, *figures.meals.at(indexOf(meal)),
            targets.at(indexOf(meal)));
    }
    // The day row's servings are the per-group sums gathered in the meal loop, kept in 64 bits.
    row("day", dayServings, *figures.day, targets.back());
    return csv;
}

} // namespace corvanta
