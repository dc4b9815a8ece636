#include "core/FoodGroup.h"

#include "core/Translation.h"

namespace corvanta {
namespace {

struct FoodGroupNames {
    std::string_view token;
    std::string_view userLabel;
    std::string_view printLabel;
};

// The window's labels and the sheet's are translated in their own contexts: the sheet's stand in
// ten columns.
constexpr std::array<FoodGroupNames, kFoodGroups.size()> kNames{{
    {"bread", CORVANTA_MARK_TEXT("FoodGroup", "Bread/Starch"),
     CORVANTA_MARK_TEXT("Sheet", "Bread")},
    {"Lmeat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, Lean"), CORVANTA_MARK_TEXT("Sheet", "L Meat")},
    {"Mmeat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, Med Fat"),
     CORVANTA_MARK_TEXT("Sheet", "M Meat")},
    {"Hmeat", CORVANTA_MARK_TEXT("FoodGroup", "Meat, High Fat"),
     CORVANTA_MARK_TEXT("Sheet", "H Meat")},
    {"veg", CORVANTA_MARK_TEXT("FoodGroup", "Vegetable"), CORVANTA_MARK_TEXT("Sheet", "Vegies")},
    {"fruit", CORVANTA_MARK_TEXT("FoodGroup", "Fruit"), CORVANTA_MARK_TEXT("Sheet", "Fruit")},
    {"Smilk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, Skim"), CORVANTA_MARK_TEXT("Sheet", "S Milk")},
    {"Lmilk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, LoFat"),
     CORVANTA_MARK_TEXT("Sheet", "L Milk")},
    {"Wmilk", CORVANTA_MARK_TEXT("FoodGroup", "Milk, Whole"),
     CORVANTA_MARK_TEXT("Sheet", "W Milk")},
    {"fat", CORVANTA_MARK_TEXT("FoodGroup", "Fats"), CORVANTA_MARK_TEXT("Sheet", "Fats")},
}};

} // namespace

std::string_view token(FoodGroup group) {
    return kNames.at(indexOf(group)).token;
}

std::string_view userLabel(FoodGroup group) {
    return kNames.at(indexOf(group)).userLabel;
}

std::string_view printLabel(FoodGroup group) {
    return kNames.at(indexOf(group)).printLabel;
}

} // namespace corvanta
