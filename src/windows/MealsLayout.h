#pragma once

#include "core/FoodGroup.h"
#include "core/MealSlot.h"
#include "core/ServingPlans.h"
#include "core/Translation.h"
#include "handlers/Fields.h"
#include "windows/TwipsRect.h"

#include <QRect>
#include <array>

// Where every control of the planner window stands, in twips relative to its window or frame,
// with its name and caption: the one place the window's layout is written down.
namespace corvanta::meals {

// A control's place in twips, relative to its window or frame.
struct Place {
    int left;
    int top;
    int width;
    int height;

    QRect pixels() const { return rectFromTwips(left, top, width, height); }
};

// A control with a caption: its name, caption and place.
struct Control {
    const char* name;
    const char* caption;
    Place place;
};

// Controls placed directly on the window.
inline constexpr Control kPrintButton{
    "Print", CORVANTA_MARK_TEXT("MealsWindow", "Print"), {9000, 120, 1095, 435}};
inline constexpr Control kDoneButton{
    "Done", CORVANTA_MARK_TEXT("MealsWindow", "Done"), {9000, 780, 1095, 435}};
// The menu of the plan file and the sheet, in the free corner left of the calorie strip.
inline constexpr Control kMenuButton{
    "MenuBtn", CORVANTA_MARK_TEXT("MealsWindow", "Menu"), {420, 300, 1095, 435}};
inline constexpr Control kStripHeading{
    "Label11",
    CORVANTA_MARK_TEXT("MealsWindow", "Select Your Daily Calorie Intake"),
    {3300, 60, 3135, 255}};
inline constexpr Control kStripFrame{"Frame1", "", {1920, 300, 6075, 795}};
inline constexpr Control kProgramFrame{
    "PFrame", CORVANTA_MARK_TEXT("MealsWindow", "Program"), {420, 1440, 9555, 2595}};
inline constexpr Control kUserFrame{
    "UFrame", CORVANTA_MARK_TEXT("MealsWindow", "User"), {420, 4140, 9555, 4035}};

// The column headings above the Program frame, which serve both grids.
inline constexpr std::array<Control, kColumns.size()> kColumnHeadings{{
    {"BreakfastLbl", CORVANTA_MARK_TEXT("MealsWindow", "Breakfast"), {1500, 1200, 1095, 255}},
    {"LunchLbl", CORVANTA_MARK_TEXT("MealsWindow", "Lunch"), {2880, 1200, 735, 255}},
    {"DinnerLbl", CORVANTA_MARK_TEXT("MealsWindow", "Dinner"), {3960, 1200, 855, 255}},
    {"SnackLbl", CORVANTA_MARK_TEXT("MealsWindow", "Snack"), {5100, 1200, 795, 255}},
    {"Label12", CORVANTA_MARK_TEXT("MealsWindow", "Total"), {6360, 1200, 675, 255}},
}};

// The calorie-level strip inside Frame1: label i and option button i, 600 twips apart.
inline constexpr int kLevelSpacing = 600;
inline constexpr Place kFirstLevelLabel{120, 180, 435, 255};
inline constexpr Place kFirstLevelOption{240, 420, 255, 255};

// Grid geometry, the same in both frames: the left edge of each column's boxes (breakfast,
// lunch, dinner, snack, day total), the boxes' size, and the rows 360 twips apart.
inline constexpr std::array<int, kColumns.size()> kColumnLeft{1500, 2640, 3780, 4920, 6060};
inline constexpr int kBoxWidth = 375;
inline constexpr int kBoxHeight = 360;
inline constexpr int kFirstRowTop = 300;

constexpr int rowTop(std::size_t row) {
    return kFirstRowTop + kBoxHeight * static_cast<int>(row);
}

// The User grid's rows: the row label's name, left edge and width. The labels stand 60 below
// their row's top, are 255 high and all end at 1455.
struct UserRow {
    FoodGroup group;
    const char* label;
    int labelLeft;
    int labelWidth;
};

inline constexpr std::array<UserRow, kFoodGroups.size()> kUserRows{{
    {FoodGroup::Bread, "UseBSLbl", 240, 1215},
    {FoodGroup::LeanMeat, "UseLMLbl", 420, 1035},
    {FoodGroup::MediumFatMeat, "Label16", 120, 1335},
    {FoodGroup::HighFatMeat, "Label15", 120, 1335},
    {FoodGroup::Vegetable, "UseVLbl", 480, 975},
    {FoodGroup::Fruit, "UseFRLbl", 1020, 435},
    {FoodGroup::SkimMilk, "UseSMLbl", 480, 975},
    {FoodGroup::LowFatMilk, "Label14", 420, 1035},
    {FoodGroup::WholeMilk, "Label13", 360, 1095},
    {FoodGroup::Fat, "UseFLbl", 1020, 435},
}};

// The Program grid's rows: the row label's name and top. The labels stand at left 120, 1275
// wide and 255 high, right-aligned; the fats label is level with its boxes.
struct ProgramRow {
    PlanRow row;
    const char* label;
    int labelTop;
};

inline constexpr std::array<ProgramRow, kPlanRows.size()> kProgramRows{{
    {PlanRow::Bread, "ProBSLbl", 360},
    {PlanRow::Meat, "ProLMLbl", 720},
    {PlanRow::Vegetable, "ProVLbl", 1080},
    {PlanRow::Fruit, "ProFRLbl", 1440},
    {PlanRow::Milk, "ProSMLbl", 1800},
    {PlanRow::Fat, "ProFLbl", 2100},
}};
inline constexpr int kProgramLabelLeft = 120;
inline constexpr int kProgramLabelWidth = 1275;
inline constexpr int kLabelHeight = 255;
inline constexpr int kUserLabelDrop = 60;

// The result area of a frame: the "Percent of calories" label, then per result its label and
// its box.
struct ResultLine {
    Result result;
    Control label;
    Place box;
};

struct ResultArea {
    Control percent;
    std::array<ResultLine, kResults.size()> lines;
};

inline constexpr ResultArea kUserResults{
    {"UPercentLBL",
     CORVANTA_MARK_TEXT("MealsWindow", "Percent of calories"),
     {7260, 1440, 1755, 255}},
    {{
        {Result::Calories,
         {"UCalorieLbl", CORVANTA_MARK_TEXT("MealsWindow", "Calories"), {7200, 960, 795, 255}},
         {8100, 900, 915, 360}},
        {Result::Carbohydrate,
         {"UCarbLbl", CORVANTA_MARK_TEXT("MealsWindow", "Carbs"), {7500, 1860, 615, 255}},
         {8280, 1800, 495, 375}},
        {Result::Protein,
         {"UProteinLbl", CORVANTA_MARK_TEXT("MealsWindow", "Proteins"), {7320, 2340, 795, 255}},
         {8280, 2280, 495, 375}},
        {Result::Fat,
         {"UFatLbl", CORVANTA_MARK_TEXT("MealsWindow", "Fats"), {7680, 2820, 435, 255}},
         {8280, 2760, 495, 375}},
    }},
};

inline constexpr ResultArea kProgramResults{
    {"PPercentLbl",
     CORVANTA_MARK_TEXT("MealsWindow", "Percent of calories"),
     {7260, 840, 1755, 255}},
    {{
        {Result::Calories,
         {"PCalorieLbl", CORVANTA_MARK_TEXT("MealsWindow", "Calories"), {7140, 300, 795, 255}},
         {8040, 240, 915, 360}},
        {Result::Carbohydrate,
         {"PCarbLbl", CORVANTA_MARK_TEXT("MealsWindow", "Carbs"), {7500, 1260, 615, 255}},
         {8280, 1200, 495, 375}},
        {Result::Protein,
         {"PProteinLbl", CORVANTA_MARK_TEXT("MealsWindow", "Proteins"), {7320, 1740, 795, 255}},
         {8280, 1680, 495, 375}},
        {Result::Fat,
         {"PFatLbl", CORVANTA_MARK_TEXT("MealsWindow", "Fats"), {7680, 2220, 435, 255}},
         {8280, 2160, 495, 375}},
    }},
};

// The User frame's command buttons.
inline constexpr Control kCalcButton{
    "UCalcBtn", CORVANTA_MARK_TEXT("MealsWindow", "Calc"), {7020, 3480, 735, 375}};
inline constexpr Control kUnDoButton{
    "UnDo", CORVANTA_MARK_TEXT("MealsWindow", "UnDo"), {8460, 3480, 735, 375}};

// The keyboard order over the User grid: the meal boxes of the six main rows row by row, then
// their day totals, then the four remaining rows with their day totals.
inline constexpr std::array kMainRows{FoodGroup::Bread, FoodGroup::LeanMeat, FoodGroup::Vegetable,
                                      FoodGroup::Fruit, FoodGroup::SkimMilk, FoodGroup::Fat};
inline constexpr std::array kLastRows{FoodGroup::WholeMilk, FoodGroup::LowFatMilk,
                                      FoodGroup::HighFatMeat, FoodGroup::MediumFatMeat};

inline QRect gridBox(MealSlot column, std::size_t row) {
    return rectFromTwips(kColumnLeft.at(indexOf(column)), rowTop(row), kBoxWidth, kBoxHeight);
}

} // namespace corvanta::meals
