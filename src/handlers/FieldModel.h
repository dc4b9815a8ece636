#pragma once

#include "handlers/Fields.h"

#include <string>
#include <string_view>

namespace corvanta {

// Everything the planner window holds during a run: the text of each box, the flag that says
// whether a calorie level has been chosen, and which option button is on. The handlers work on
// this model only, so they run alike on the Qt window and on an in-memory model.
class FieldModel {
public:
    virtual ~FieldModel() = default;

    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, std::string_view text) = 0;

    // Whether a calorie level has been chosen since the window was loaded.
    virtual bool calorieSelected() const = 0;
    virtual void setCalorieSelected(bool chosen) = 0;

    // Whether the option button with that index (1..10) is on.
    virtual bool isOptionOn(int index) const = 0;
    // Turns on the option button with that index (1..10) and every other one off, as a click
    // does, without raising its click handler.
    virtual void selectOption(int index) = 0;
};

} // namespace corvanta
