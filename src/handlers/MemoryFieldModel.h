#pragma once

#include "handlers/FieldModel.h"

#include <array>

namespace corvanta {

// The planner window's data without a window: every box starts empty and no option is on.
class MemoryFieldModel : public FieldModel {
public:
    std::string text(Field field) const override { return texts_.at(field.index()); }
    void setText(Field field, std::string_view text) override {
        texts_.at(field.index()) = std::string(text);
    }

    bool calorieSelected() const override { return calorieSelected_; }
    void setCalorieSelected(bool chosen) override { calorieSelected_ = chosen; }

    bool isOptionOn(int index) const override { return index != 0 && index == selectedOption_; }
    // 0 turns all off.
    void selectOption(int index) override { selectedOption_ = index; }

private:
    std::array<std::string, kFieldCount> texts_{};
    bool calorieSelected_ = false;
    int selectedOption_ = 0;
};

} // namespace corvanta
