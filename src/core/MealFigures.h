#pragma once

#include "core/DayPlan.h"
#include "core/FoodGroup.h"
#include "core/MealSlot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corvanta {

// The grams of carbohydrate in one unit people count in: 15 g (an exchange or choice), 12 g and
// 10 g (a ración, and elsewhere a portion of 10 g).
inline constexpr std::array kCarbUnitGrams{15, 12, 10};
inline constexpr int kDefaultCarbUnitGrams = 15;
// The largest carbohydrate target of a meal, in units: far above any meal.
inline constexpr int kLargestCarbTarget = 1000;

// What one meal's servings hold, by the per-serving table: the kcal column, and the grams of
// each nutrient in tenths of a gram (exact, as the two fractional fat values need).
struct MealFigures {
    std::int64_t kcal = 0;
    std::int64_t carbDecigrams = 0;
    std::int64_t proteinDecigrams = 0;
    std::int64_t fatDecigrams = 0;
    // The carbohydrate in units, to the nearest half unit.
    std::int64_t carbHalfUnits = 0;

    bool operator==(const MealFigures&) const = default;
};

// One meal's count of each food group; none for a box that holds no count.
using MealCounts = std::array<std::optional<std::int16_t>, kFoodGroups.size()>;

// The carbohydrate in half units of `unitGrams` grams, to the nearest half unit; an exact
// quarter goes up (3.25 units are 3.5).
std::int64_t carbHalfUnits(std::int64_t carbDecigrams, int unitGrams);

// A meal's figures; none where a box of the meal holds no count.
std::optional<MealFigures> mealFigures(const MealCounts& counts, int unitGrams);

// The four meals' figures and the day's, their sum; the day has none where a meal has none.
struct DayFigures {
    std::array<std::optional<MealFigures>, kMeals.size()> meals;
    std::optional<MealFigures> day;
};
DayFigures dayFigures(const std::array<MealCounts, kMeals.size()>& counts, int unitGrams);
DayFigures dayFigures(const DayPlan& plan, int unitGrams);

// The carbohydrate targets in half units: the four meals' (none where a meal has none), then
// the day's, the sum of the meals' where every meal has one.
using CarbTargets = std::array<std::optional<std::int64_t>, kMeals.size() + 1>;
CarbTargets carbTargets(const std::array<std::optional<int>, kMeals.size()>& mealTargets);

// A number of half units as text with a decimal point: "3", "3.5", "-0.5".
std::string halvesText(std::int64_t halves);
// Tenths as text with one decimal and a decimal point: "22.3", "0.0", "-1.5".
std::string tenthsText(std::int64_t tenths);

// The summary of a day's plan as CSV (RFC 4180, UTF-8, comma-separated, decimal point): a
// header row, then breakfast, lunch, dinner, snack and the day, each with its servings per
// food group, kcal, carbohydrate in grams and units, its carbohydrate target in units (empty
// where there is none; the day's is the sum of the four meals' where each meal has one),
// protein and fat in grams. The units are of `unitGrams`, the targets the plan's.
std::string summaryCsv(const DayPlan& plan, int unitGrams);

} // namespace corvanta
