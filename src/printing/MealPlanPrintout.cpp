#include "printing/MealPlanPrintout.h"

#include "core/CountConversion.h"
#include "handlers/Dialogs.h"
#include "handlers/ErrorTrap.h"
#include "handlers/FieldModel.h"
#include "handlers/MealsHandlers.h"
#include "handlers/PrinterDevice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace corvanta {
namespace {

constexpr std::string_view kBlank = "________________";
// The header's two parts, translated with their spaces and blanks: a translation keeps them as
// long as the English.
constexpr const char* kHeaderStart =
    CORVANTA_MARK_TEXT("Sheet", "        Date: _______________  Calories: ");
constexpr const char* kHeaderEnd = CORVANTA_MARK_TEXT("Sheet", "  Name: _______________________");
constexpr const char* kNotesLine1 = CORVANTA_MARK_TEXT(
    "Sheet", "    NOTES: __________________________________________________________________");
constexpr std::string_view kNotesLine2 =
    "           __________________________________________________________________";
// A title stands 33 columns in.
constexpr std::string_view kTitleIndent = "                                 ";
// Serving lines start their blanks in column 12: a ten-column label and one space.
constexpr std::size_t kLabelWidth = 10;

// The title of each meal's section on the sheet.
constexpr std::array<const char*, kMeals.size()> kSectionTitles{
    CORVANTA_MARK_TEXT("Sheet", "BREAKFAST"), CORVANTA_MARK_TEXT("Sheet", "LUNCH"),
    CORVANTA_MARK_TEXT("Sheet", "DINNER"), CORVANTA_MARK_TEXT("Sheet", "SNACK")};

// The characters of a UTF-8 text, each counted once however many bytes it takes.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

// The width of the label column: ten characters, or the longest label of the user's language
// where it is longer (labels are written out in full).
std::size_t labelWidth() {
    std::size_t widest = kLabelWidth;
    for (FoodGroup group : kFoodGroups) {
        widest = std::max(widest, characters(translate("Sheet", printLabel(group).data())));
    }
    return widest;
}

// The group's label right-aligned in the label column, followed by `blanks` blanks.
std::string servingText(FoodGroup group, int blanks) {
    const std::string label = translate("Sheet", printLabel(group).data());
    const std::size_t width = labelWidth();
    std::string text(width - std::min(characters(label), width), ' ');
    text += label;
    for (int i = 0; i < blanks; ++i) {
        text += ' ';
        text += kBlank;
    }
    return text;
}

// The second half of a four-serving line, and the line that continues a five-serving group.
std::string twoMoreBlanks() {
    return " " + std::string(kBlank) + " " + std::string(kBlank);
}

std::string continuationLine() {
    return std::string(labelWidth(), ' ') + twoMoreBlanks();
}

} // namespace

void MealPlanPrintout::Print_Click() {
    ErrorTrap trap(dialogs_, program_, "Sub Print_Click()");
    if (!levelChosenOrRefuse(fields_, dialogs_, kBoxesEmpty)) {
        return;
    }
    dialogs_.beep();
    const Answer answer = dialogs_.show({.text = translate("Messages", kReadyToPrint.data()),
                                         .buttons = Buttons::YesNo,
                                         .caption = translate("Messages", kPrintCaption.data())});
    if (answer != Answer::Yes) {
        return;
    }
    printSheet();
}

void MealPlanPrintout::printSheet() {
    ErrorTrap trap(dialogs_, program_, "Sub Print_Click()");
    trap.step([&] { printer_.setFontSize(kSheetFontPoints); });
    // The widest line: the label column and four blanks.
    trap.step(
        [&] { printer_.setLineWidth(static_cast<int>(labelWidth() + 4 * (kBlank.size() + 1))); });
    trap.step([&] { printer_.printLine("\r"); });
    trap.step([&] {
        printer_.print(translate("Sheet", kHeaderStart) +
                       fields_.text(Field::result(Grid::User, Result::Calories)));
    });
    trap.step([&] { printer_.printLine(translate("Sheet", kHeaderEnd)); });
    for (MealSlot meal : kMeals) {
        trap.step([&] {
            printer_.printLine(std::string(kTitleIndent) +
                               translate("Sheet", kSectionTitles.at(indexOf(meal))));
        });
        trap.step([&] { printServingLines(meal); });
        trap.step([&] { printer_.printLine(translate("Sheet", kNotesLine1)); });
        trap.step([&] { printer_.printLine(kNotesLine2); });
    }
    trap.step([&] { printer_.endDoc(); });
}

void MealPlanPrintout::printServingLines(MealSlot meal) {
    std::array<std::int16_t, kFoodGroups.size()> counts{};
    for (FoodGroup group : kFoodGroups) {
        counts.at(indexOf(group)) = textToCount(fields_.text(Field::user(meal, group)), marks_);
    }
    for (FoodGroup group : kFoodGroups) {
        switch (counts.at(indexOf(group))) {
        case 1:
        case 2:
        case 3:
            printer_.printLine(servingText(group, counts.at(indexOf(group))));
            break;
        case 4:
            // Four blanks make one line, printed in two pieces.
            printer_.print(servingText(group, 2));
            printer_.printLine(twoMoreBlanks());
            break;
        case 5:
            printer_.printLine(servingText(group, 3));
            printer_.printLine(continuationLine());
            break;
        default:
            // No servings, or a count no sheet line can hold: the group is left out.
            break;
        }
    }
}

} // namespace corvanta
