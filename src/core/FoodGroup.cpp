/*
 * Keeps four names for each food group in one table: the box-name token and the English labels for
 * the window, the sheet and a screen reader. Each accessor indexes that table by the group's enum
 * value, so the rows must stay in the FoodGroup order.
 */
#include "core/FoodGroup.h"

#include "core/Translation.h"

namespace corvanta {
namespace {

// The labels hold the English text given to CORVANTA_MARK_TEXT together with its context; callers
// translate them in that same context.
struct FoodGroupNames {
    std::string_view token;
    std::string_view userLabel;
    std::string_view printLabel;
    std::string_view spokenLabel;
};

// The window's labels and the sheet's are translated in their own contexts: the sheet's stand in
// ten columns.
constexpr std::array<FoodGroupNames, kFoodGroups.size()> kNames{{
    {"bread", CORVANTA_MARK_TEXT("FoodGroup", "Bread/Starch"), CORVANTA_MARK_TEXT("Sheet", "Bread"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Bread/Starch")},
    {"Lmeat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, Lean"), CORVANTA_MARK_TEXT("Sheet", "L Meat"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Meat, Lean")},
    {"Mmeat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, Med Fat"),
     CORVANTA_MARK_TEXT("Sheet", "M Meat"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Meat, medium-fat")},
    {"Hmeat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, High Fat"),
     CORVANTA_MARK_TEXT("Sheet", "H Meat"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Meat, high-fat")},
    {"veg", CORVANTA_MARK_TEXT("FoodGroup", "Vegetable"), CORVANTA_MARK_TEXT("Sheet", "Vegies"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Vegetable")},
    {"fruit", CORVANTA_MARK_TEXT("FoodGroup", "Fruit"), CORVANTA_MARK_TEXT("Sheet", "Fruit"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Fruit")},
    {"Smilk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, Skim"), CORVANTA_MARK_TEXT("Sheet", "S Milk"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Milk, Skim")},
    {"Lmilk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, LoFat"), CORVANTA_MARK_TEXT("Sheet", "L Milk"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Milk, low-fat")},
    {"Wmilk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, Whole"), CORVANTA_MARK_TEXT("Sheet", "W Milk"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Milk, Whole")},
    {"fat", CORVANTA_MARK_TEXT("FoodGroup", "Fats"), CORVANTA_MARK_TEXT("Sheet", "Fats"),
     CORVANTA_MARK_TEXT("SpokenFoodGroup", "Fats")},
}};

} // namespace

// The lookup uses .at, so a FoodGroup value outside the ten listed throws std::out_of_range
// instead of reading past the table.
std::string_view token(FoodGroup group) {
    return kNames.at(indexOf(group)).token;
}

std::string_view userLabel(FoodGroup group) {
    return kNames.at(indexOf(group)).userLabel;
}

std::string_view printLabel(FoodGroup group) {
    return kNames.at(indexOf(group)).printLabel;
}

// The spoken labels write out the row labels' abbreviations, so "Meat, Med Fat" is spoken as
// "Meat, medium-fat".
std::string_view spokenLabel(FoodGroup group) {
    return kNames.at(indexOf(group)).spokenLabel;
}

} // namespace corvanta
