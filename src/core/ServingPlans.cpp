/*
 * Holds the six Program-grid rows and the ten built-in plans, and answers lookups by row or by
 * calorie level. Each row's token, label and receiving User-grid group sit in one table indexed by
 * the PlanRow value. The meat and milk rows also name the other groups a plan sets to zero.
 * servingPlan maps levels 1..10 onto the plan table, which runs from 1200 to 3000 kcal.
 */
#include "core/ServingPlans.h"

#include "core/Translation.h"

#include <stdexcept>
#include <string>

namespace corvanta {
namespace {

struct PlanRowInfo {
    std::string_view token;
    std::string_view label;
    FoodGroup receiving;
};

// The labels use the context "FoodGroup", the same one the User grid uses, so a plan's meat and
// milk rows share the lean-meat and skim-milk translations.
constexpr std::array<PlanRowInfo, kPlanRows.size()> kRowInfo{{
    {"bread", CORVANTA_MARK_TEXT("FoodGroup", "Bread/Starch"), FoodGroup::Bread},
    {"meat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, Lean"), FoodGroup::LeanMeat},
    {"veg", CORVANTA_MARK_TEXT("FoodGroup", "Vegetable"), FoodGroup::Vegetable},
    {"fruit", CORVANTA_MARK_TEXT("FoodGroup", "Fruit"), FoodGroup::Fruit},
    {"milk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, Skim"), FoodGroup::SkimMilk},
    {"fat", CORVANTA_MARK_TEXT("FoodGroup", "Fats"), FoodGroup::Fat},
}};

// The medium- and high-fat meats and the low-fat and whole milks are the User-grid groups with no
// Program row of their own.
constexpr std::array kZeroedMeats{FoodGroup::MediumFatMeat, FoodGroup::HighFatMeat};
constexpr std::array kZeroedMilks{FoodGroup::LowFatMilk, FoodGroup::WholeMilk};

// Rows: bread, meat, vegetable, fruit, milk, fat; columns: breakfast, lunch, dinner, snack.
// Then the stored summary: kcal and the percent of calories from carbohydrate, protein, fat.
constexpr std::array<ServingPlan, kLastLevel> kPlans{{
    // 1200 kcal
    {{{{2, 2, 1, 0}, {0, 3, 2, 0}, {0, 1, 1, 0}, {1, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}}},
     {1235, 55, 23, 22}},
    // 1400 kcal
    {{{{2, 2, 2, 0}, {0, 3, 2, 0}, {0, 1, 2, 0}, {1, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 0}}},
     {1385, 55, 22, 23}},
    // 1600 kcal
    {{{{2, 2, 2, 1}, {0, 3, 3, 0}, {0, 1, 2, 0}, {2, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 0}}},
     {1580, 55, 22, 23}},
    // 1800 kcal
    {{{{2, 2, 3, 1}, {0, 3, 3, 0}, {0, 1, 2, 0}, {2, 1, 1, 1}, {1, 1, 0, 1}, {1, 2, 1, 0}}},
     {1795, 55, 21, 24}},
    // 2000 kcal
    {{{{3, 3, 3, 1}, {0, 3, 3, 0}, {0, 1, 2, 0}, {2, 1, 1, 2}, {1, 1, 0, 1}, {1, 2, 1, 0}}},
     {2015, 58, 20, 22}},
    // 2200 kcal
    {{{{3, 3, 4, 2}, {0, 3, 3, 0}, {0, 1, 2, 0}, {2, 2, 1, 2}, {1, 1, 0, 1}, {1, 2, 1, 0}}},
     {2235, 60, 20, 20}},
    // 2400 kcal
    {{{{3, 3, 4, 2}, {0, 3, 3, 0}, {0, 1, 2, 0}, {2, 2, 1, 2}, {2, 1, 0, 1}, {2, 2, 2, 0}}},
     {2415, 58, 19, 23}},
    // 2600 kcal
    {{{{4, 3, 4, 2}, {0, 4, 3, 0}, {0, 2, 3, 0}, {2, 2, 1, 2}, {2, 1, 0, 1}, {2, 2, 2, 0}}},
     {2600, 57, 20, 23}},
    // 2800 kcal
    {{{{4, 3, 4, 2}, {1, 4, 3, 0}, {0, 2, 3, 0}, {2, 2, 1, 2}, {2, 2, 1, 1}, {2, 2, 2, 0}}},
     {2835, 56, 22, 22}},
    // 3000 kcal
    {{{{4, 4, 4, 2}, {1, 4, 3, 0}, {0, 3, 4, 0}, {2, 2, 1, 2}, {2, 2, 1, 1}, {2, 3, 2, 0}}},
     {3010, 56, 21, 23}},
}};

} // namespace

std::string_view token(PlanRow row) {
    return kRowInfo.at(indexOf(row)).token;
}

std::string_view programLabel(PlanRow row) {
    return kRowInfo.at(indexOf(row)).label;
}

FoodGroup receivingGroup(PlanRow row) {
    return kRowInfo.at(indexOf(row)).receiving;
}

// The spans refer to namespace-level arrays, so they stay valid after the call; bread, vegetable,
// fruit and fat get an empty span.
std::span<const FoodGroup> zeroedGroups(PlanRow row) {
    switch (row) {
    case PlanRow::Meat:
        return kZeroedMeats;
    case PlanRow::Milk:
        return kZeroedMilks;
    default:
        return {};
    }
}

// The range is checked before indexing, so the exception message names the level asked for, for
// example "no calorie level 11".
const ServingPlan& servingPlan(int level) {
    if (level < kFirstLevel || level > kLastLevel) {
        throw std::out_of_range("no calorie level " + std::to_string(level));
    }
    // Level 1 is the first entry: level 4 gives index 3, the 1800 kcal plan, whose stored summary
    // reads 1795 kcal.
    return kPlans.at(static_cast<std::size_t>(level - kFirstLevel));
}

} // namespace corvanta
