#pragma once

#include "core/CountConversion.h"
#include "core/DayPlan.h"
#include "core/FoodGroup.h"
#include "core/Translation.h"

#include <optional>
#include <string_view>

namespace corvanta {

class Dialogs;
class FieldModel;
class Program;
class WindowPlacement;

// Shown when a plan cannot be saved, or summed up, because a meal box holds no count: the box's
// meal and food group fill it in.
inline constexpr std::string_view kPlanNotSaved = CORVANTA_MARK_TEXT(
    "Messages", "The plan was not saved: the %1 box of %2 holds no number of servings.");
inline constexpr std::string_view kSummaryNotMade = CORVANTA_MARK_TEXT(
    "Messages", "The summary was not made: the %1 box of %2 holds no number of servings.");

// A meal box of the User grid: the meal and food group it holds the count of.
struct MealBox {
    MealSlot meal;
    FoodGroup group;
};

// The planner window's routines and handlers, working on its field model: loading a level's
// plan, a food group's day total, and the handlers of the window's load step, the option
// buttons and the UnDo, Calc and Done buttons.
class MealsHandlers {
public:
    // `marks` are the decimal marks the user's counts may carry.
    MealsHandlers(FieldModel& fields, Dialogs& dialogs, Program& program,
                  DecimalMarks marks = DecimalMarks::Point)
        : fields_(fields)
        , dialogs_(dialogs)
        , program_(program)
        , marks_(marks) {}

    // Loads the built-in plan of a calorie level (1..10) into both grids, writes their day
    // totals, the stored summary into the Program result boxes and a single space into each User
    // result box. Throws std::out_of_range for any other level.
    void loadPlan(int level);

    // Recomputes the day total of a food group's User-grid row from the row's four meal boxes.
    // A meal box that is not a count throws the not-a-count failure; the day-total box then
    // keeps its text.
    void dayTotal(FoodGroup group);

    void Form_Load(WindowPlacement& window);
    void OptBtn_Click(int index);
    void UnDo_Click();
    void UCalcBtn_Click();
    void Done_Click();

    // Opens a day's plan: chooses its level as a click on its option button does, puts its
    // counts in the User grid's meal boxes and works the figures out as Calc does.
    void openPlan(const DayPlan& plan);
    // The User plan as Calc reads it now: the level whose option button is on and each meal
    // box's count. None before a level is chosen, or while a meal box holds no count; `unread`
    // then names the first such box, row by row.
    std::optional<DayPlan> userPlan(std::optional<MealBox>* unread = nullptr) const;
    // The User plan to save, or to sum up. Before a level is chosen it is refused as Print
    // refuses; a meal box that holds no count is named in the message `notDone` (kPlanNotSaved
    // or kSummaryNotMade). Either way there is none.
    std::optional<DayPlan> planToSave(std::string_view notDone = kPlanNotSaved);

private:
    FieldModel& fields_;
    Dialogs& dialogs_;
    Program& program_;
    DecimalMarks marks_;
};

// The messages and questions of the handlers, in English; translated in the context "Messages".
// Shown by UnDo and Calc before a calorie level is chosen.
inline constexpr std::string_view kChooseLevelFirst =
    CORVANTA_MARK_TEXT("Messages", "You must make a Calorie selection first");
// Shown by Print, and by the other ways to the sheet or to a plan file, before a level is chosen.
inline constexpr std::string_view kBoxesEmpty =
    CORVANTA_MARK_TEXT("Messages", "The boxes are EMPTY !!!");
inline constexpr std::string_view kExitQuestion =
    CORVANTA_MARK_TEXT("Messages", "Are you sure you want to EXIT the program");

// Whether a calorie level has been chosen; if not, beeps and shows the refusal, one of the
// texts of the context "Messages", in the user's language.
bool levelChosenOrRefuse(const FieldModel& fields, Dialogs& dialogs, std::string_view refusal);

} // namespace corvanta
