#pragma once

#include "core/FoodGroup.h"
#include "core/MealSlot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corvanta {

// A day's plan as the user keeps it: the calorie level it was made for and the User grid's
// count of every food group at every meal, with an optional name and the time it was saved.
struct DayPlan {
    // 1..10, the option button of the level.
    int level = 0;
    // Servings per meal (breakfast, lunch, dinner, snack) and food group, in their fixed orders.
    std::array<std::array<std::int16_t, kFoodGroups.size()>, kMeals.size()> servings{};
    // What the user calls the plan; empty when it has no name of its own.
    std::string name;
    // When it was saved, as ISO 8601 date and time; empty when not known.
    std::string saved;
    // The grams of carbohydrate in the unit the user counts in (15, 12 or 10); none where the
    // plan does not say, and the user's own unit applies.
    std::optional<int> carbUnitGrams;
    // Each meal's carbohydrate target in half units; none for a meal without a target.
    std::array<std::optional<int>, kMeals.size()> carbTargetHalves{};

    std::int16_t count(MealSlot meal, FoodGroup group) const {
        return servings.at(indexOf(meal)).at(indexOf(group));
    }
    std::int16_t& count(MealSlot meal, FoodGroup group) {
        return servings.at(indexOf(meal)).at(indexOf(group));
    }

    bool operator==(const DayPlan&) const = default;
};

} // namespace corvanta
