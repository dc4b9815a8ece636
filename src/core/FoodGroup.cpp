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
    {"bread", QT_TRANSLATE_NOOP("FoodGroup", "Bread/Starch"), QT_TRANSLATE_NOOP("Sheet", "Bread")},
    {"Lmeat", QT_TRANSLATE_NOOP("FoodGroup", "Meat, Lean"), QT_TRANSLATE_NOOP("Sheet", "L Meat")},
    {"Mmeat", QT_TRANSLATE_NOOP("FoodGroup", "Meat, Med Fat"),
     QT_TRANSLATE_NOOP("Sheet", "M Meat")},
    {"Hmeat", QT_TRANSLATE_NOOP("FoodGroup", "Meat, High Fat"),
     QT_TRANSLATE_NOOP("Sheet", "H Meat")},
    {"veg", QT_TRANSLATE_NOOP("FoodGroup", "Vegetable"), QT_TRANSLATE_NOOP("Sheet", "Vegies")},
    {"fruit", QT_TRANSLATE_NOOP("FoodGroup", "Fruit"), QT_TRANSLATE_NOOP("Sheet", "Fruit")},
    {"Smilk", QT_TRANSLATE_NOOP("FoodGroup", "Milk, Skim"), QT_TRANSLATE_NOOP("Sheet", "S Milk")},
    {"Lmilk", QT_TRANSLATE_NOOP("FoodGroup", "Milk, LoFat"), QT_TRANSLATE_NOOP("Sheet", "L Milk")},
    {"Wmilk", QT_TRANSLATE_NOOP("FoodGroup", "Milk, Whole"), QT_TRANSLATE_NOOP("Sheet", "W Milk")},
    {"fat", QT_TRANSLATE_NOOP("FoodGroup", "Fats"), QT_TRANSLATE_NOOP("Sheet", "Fats")},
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
