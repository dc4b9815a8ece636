#pragma once

#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "support/ScriptedDialogs.h"

#include <string>
#include <vector>

namespace corvanta::test {

// Every box's text, in the order of allFields().
inline std::vector<std::string> allTexts(const FieldModel& model) {
    std::vector<std::string> texts;
    for (const Field& field : allFields()) {
        texts.push_back(model.text(field));
    }
    return texts;
}

// The planner window without a screen: the in-memory field model, scripted dialogs and the
// window's handlers working on them.
struct MemoryPlannerWindow {
    MemoryFieldModel model;
    ScriptedDialogs dialogs;
    MealsHandlers planner{model, dialogs, dialogs};

    // What a click on an option button does: the button turns on, then its handler runs.
    void chooseLevel(int index) {
        model.selectOption(index);
        planner.OptBtn_Click(index);
    }

    // Every User meal box set to "0".
    void zeroUserMeals() {
        for (FoodGroup group : kFoodGroups) {
            for (MealSlot meal : kMeals) {
                model.setText(Field::user(meal, group), "0");
            }
        }
    }

    std::string box(const char* name) const { return model.text(fieldNamed(name)); }
    void type(const char* name, std::string_view text) { model.setText(fieldNamed(name), text); }
};

} // namespace corvanta::test
