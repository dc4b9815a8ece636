/*
 * Carries out the planner window's handlers on the field model: an option button loads a level's
 * built-in plan into both grids, Calc sums the User meal boxes into day totals and the User result
 * boxes, UnDo reloads the level whose button is on, and Done asks before ending. Each handler runs
 * its steps through an ErrorTrap, so a failing step is reported and the later steps still run.
 * openPlan() and userPlan() carry a DayPlan into and out of the User grid, and planToSave() adds
 * the refusal and the message naming an unread box.
 */
#include "handlers/MealsHandlers.h"

#include "core/CountConversion.h"
#include "core/NutrientCalculation.h"
#include "core/ServingPlans.h"
#include "handlers/Dialogs.h"
#include "handlers/ErrorTrap.h"
#include "handlers/FieldModel.h"
#include "handlers/Program.h"
#include "handlers/WindowPlacement.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvanta {
namespace {

// The text a result box holds when it holds no result.
constexpr std::string_view kNoResult = " ";

// The running totals of a plan load: one per Program row and one per User food group.
struct PlanTotals {
    // Zero-initialised by {}; indexed by indexOf() of the plan row or food group.
    std::array<std::int64_t, kPlanRows.size()> program{};
    std::array<std::int64_t, kFoodGroups.size()> user{};
};

} // namespace

void MealsHandlers::loadPlan(int level) {
    const ServingPlan& plan = servingPlan(level);
    PlanTotals totals;

    // Writes a box and adds what it now reads to its row's running total.
    auto writeCounted = [this](Field field, const std::string& text, std::int64_t& total) {
        fields_.setText(field, text);
        // The total adds what the box reads back, not the text passed in, so it counts the box as
        // the model shows it.
        total += textToCount(fields_.text(field));
    };

    for (MealSlot meal : kMeals) {
        for (PlanRow row : kPlanRows) {
            const std::string count = std::to_string(plan.count(row, meal));
            // Per meal, each plan row fills its Program box and its receiving group's User box
            // with the same count, then writes 0 into each group it zeroes.
            writeCounted(Field::program(meal, row), count, totals.program.at(indexOf(row)));
            const FoodGroup receiving = receivingGroup(row);
            writeCounted(Field::user(meal, receiving), count, totals.user.at(indexOf(receiving)));
            for (FoodGroup zeroed : zeroedGroups(row)) {
                writeCounted(Field::user(meal, zeroed), "0", totals.user.at(indexOf(zeroed)));
            }
        }
    }

    // Day totals are written only after every meal is summed; a group touched by several rows is
    // written once per row with the same final sum.
    for (PlanRow row : kPlanRows) {
        fields_.setText(Field::program(MealSlot::Total, row),
                        std::to_string(totals.program.at(indexOf(row))));
        const FoodGroup receiving = receivingGroup(row);
        fields_.setText(Field::user(MealSlot::Total, receiving),
                        std::to_string(totals.user.at(indexOf(receiving))));
        for (FoodGroup zeroed : zeroedGroups(row)) {
            fields_.setText(Field::user(MealSlot::Total, zeroed),
                            std::to_string(totals.user.at(indexOf(zeroed))));
        }
    }

    const std::array<int, kResults.size()> summary{plan.summary.kcal, plan.summary.carbPercent,
                                                   plan.summary.proteinPercent,
                                                   plan.summary.fatPercent};
    for (Result result : kResults) {
        fields_.setText(Field::result(Grid::Program, result),
                        std::to_string(summary.at(static_cast<std::size_t>(result))));
        // The User result boxes get kNoResult until Calc fills them.
        fields_.setText(Field::result(Grid::User, result), kNoResult);
    }
}

void MealsHandlers::dayTotal(FoodGroup group) {
    // Four 16-bit counts may leave the 16-bit range together; the sum is held wider.
    std::int32_t sum = 0;
    // Example: four counts of 20000 sum to 80000, which fits 32 bits but not 16.
    for (MealSlot meal : kMeals) {
        sum += textToCount(fields_.text(Field::user(meal, group)), marks_);
    }
    fields_.setText(Field::user(MealSlot::Total, group), std::to_string(sum));
}

void MealsHandlers::Form_Load(WindowPlacement& window) {
    ErrorTrap trap(dialogs_, program_, "Sub Form_Load()");
    // Centring and the flag reset are separate steps, so a placement failure still leaves no level
    // chosen.
    trap.step([&] { centreOnScreen(window); });
    trap.step([&] { fields_.setCalorieSelected(false); });
}

void MealsHandlers::OptBtn_Click(int index) {
    ErrorTrap trap(dialogs_, program_, "Sub OptBtn_Click(index As Integer)");
    // The flag is set in its own step before the load, so it stays set even if loadPlan fails,
    // e.g. for an index outside 1..10.
    trap.step([&] { fields_.setCalorieSelected(true); });
    // Option button i stands for calorie level i.
    trap.step([&] { loadPlan(index); });
}

void MealsHandlers::UnDo_Click() {
    ErrorTrap trap(dialogs_, program_, "Sub UnDo_Click()");
    // The refusal comes before any step, so nothing is reloaded or reported while no level is
    // chosen.
    if (!levelChosenOrRefuse(fields_, dialogs_, kChooseLevelFirst)) {
        return;
    }
    // The level to reload is read from the option buttons themselves.
    for (int index = kFirstLevel; index <= kLastLevel; ++index) {
        if (fields_.isOptionOn(index)) {
            trap.step([&] { loadPlan(index); });
        }
    }
}

void MealsHandlers::UCalcBtn_Click() {
    ErrorTrap trap(dialogs_, program_, "Sub UCalcBtn_Click()");
    if (!levelChosenOrRefuse(fields_, dialogs_, kChooseLevelFirst)) {
        return;
    }

    // Bring the day totals up to date; each row is a step of its own, so a bad meal box costs
    // only its own row.
    for (FoodGroup group : kFoodGroups) {
        trap.step([&] { dayTotal(group); });
    }

    // A day total of exactly one space is skipped; one that is not a count is reported and
    // stays empty. Either way the group adds nothing.
    GroupCounts counts;
    for (FoodGroup group : kFoodGroups) {
        const std::string total = fields_.text(Field::user(MealSlot::Total, group));
        if (total == kNoResult) {
            continue;
        }
        // The parse runs inside a step, so a day total that is not a count is reported under this
        // handler's signature and the loop moves on.
        trap.step([&] { counts.at(indexOf(group)) = textToCount(total, marks_); });
    }

    // dayEnergy and the calories box run outside the trap, so a throw here leaves the handler
    // instead of being reported.
    const DayEnergy energy = dayEnergy(counts);
    fields_.setText(Field::result(Grid::User, Result::Calories), std::to_string(energy.kcal));

    const std::array<std::pair<Result, std::int64_t>, 3> shares{{
        {Result::Carbohydrate, energy.carbDecikcal},
        {Result::Protein, energy.proteinDecikcal},
        {Result::Fat, energy.fatDecikcal},
    }};
    for (const auto& share : shares) {
        // Each share is its own step, so one that throws leaves its box unchanged while the others
        // are still written.
        trap.step([&] {
            fields_.setText(Field::result(Grid::User, share.first),
                            shareText(share.second, energy.kcal));
        });
    }
}

void MealsHandlers::Done_Click() {
    dialogs_.beep();
    const Answer answer = dialogs_.show(
        {.text = translate("Messages", kExitQuestion.data()), .buttons = Buttons::YesNo});
    // Only Yes ends; No, and the No an unattended box gives, return to the window.
    if (answer == Answer::Yes) {
        program_.end();
    }
}

void MealsHandlers::openPlan(const DayPlan& plan) {
    // The button is turned on without raising its handler, then the handler is called directly, so
    // the flag and plan load happen as for a click.
    fields_.selectOption(plan.level);
    OptBtn_Click(plan.level);
    // The counts go in after the load, over the built-in plan's User meal boxes, and before Calc,
    // which sums them.
    for (MealSlot meal : kMeals) {
        for (FoodGroup group : kFoodGroups) {
            fields_.setText(Field::user(meal, group), std::to_string(plan.count(meal, group)));
        }
    }
    UCalcBtn_Click();
}

std::optional<DayPlan> MealsHandlers::userPlan(std::optional<MealBox>* unread) const {
    DayPlan plan;
    for (int index = kFirstLevel; index <= kLastLevel; ++index) {
        // The highest-numbered button that is on wins.
        if (fields_.isOptionOn(index)) {
            plan.level = index;
        }
    }
    // Both the flag and an option button must show that a level is chosen.
    if (!fields_.calorieSelected() || plan.level == 0) {
        return std::nullopt;
    }
    // Group-major order: every meal of one group is read before the next group, which decides
    // which unread box is named first.
    for (FoodGroup group : kFoodGroups) {
        for (MealSlot meal : kMeals) {
            const std::optional<std::int16_t> count =
                parseCount(fields_.text(Field::user(meal, group)), marks_);
            if (!count) {
                // unread is written only for a box that holds no count; the no-level return leaves
                // it untouched.
                if (unread != nullptr) {
                    *unread = MealBox{meal, group};
                }
                return std::nullopt;
            }
            plan.count(meal, group) = *count;
        }
    }
    return plan;
}

std::optional<DayPlan> MealsHandlers::planToSave(std::string_view notDone) {
    if (!levelChosenOrRefuse(fields_, dialogs_, kBoxesEmpty)) {
        return std::nullopt;
    }
    std::optional<MealBox> unread;
    std::optional<DayPlan> plan = userPlan(&unread);
    // A missing plan with no unread box gets no message here.
    if (!plan && unread) {
        const auto [meal, group] = *unread;
        dialogs_.beep();
        // The message's %1 is the food group's spoken label and %2 the meal's column label, each
        // translated in its own context.
        dialogs_.show(
            {.text = fillIn(translate("Messages", std::string(notDone).c_str()),
                            {translate("SpokenFoodGroup", std::string(spokenLabel(group)).c_str()),
                             translate("MealSlot", std::string(columnLabel(meal)).c_str())}),
             .icon = Icon::Exclamation});
    }
    return plan;
}

bool levelChosenOrRefuse(const FieldModel& fields, Dialogs& dialogs, std::string_view refusal) {
    if (fields.calorieSelected()) {
        return true;
    }
    dialogs.beep();
    dialogs.show({.text = translate("Messages", std::string(refusal).c_str())});
    return false;
}

} // namespace corvanta
