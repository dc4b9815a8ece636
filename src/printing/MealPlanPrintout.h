#pragma once

#include "core/CountConversion.h"
#include "core/MealSlot.h"
#include "core/Translation.h"

#include <string_view>

namespace corvanta {

class Dialogs;
class FieldModel;
class PrinterDevice;
class Program;

// The printed meal-plan sheet: a header with blanks for the date and the name and the User
// calorie figure, then per meal a title, one serving line per food group with a blank of
// underscores per serving, and two notes lines.
class MealPlanPrintout {
public:
    MealPlanPrintout(const FieldModel& fields, Dialogs& dialogs, Program& program,
                     PrinterDevice& printer, DecimalMarks marks = DecimalMarks::Point)
        : fields_(fields)
        , dialogs_(dialogs)
        , program_(program)
        , printer_(printer)
        , marks_(marks) {}

    // The Print button: refuses before a calorie level is chosen, asks, then prints the sheet.
    void Print_Click();

    // The sheet itself, as Print prints it once the user has said yes: every step trapped and
    // reported as Print's own.
    void printSheet();

    // The serving lines of one meal: one line per food group with one blank per serving. All
    // ten counts are converted before any line is printed, so a box that is not a count throws
    // before the meal prints anything.
    void printServingLines(MealSlot meal);

private:
    const FieldModel& fields_;
    Dialogs& dialogs_;
    Program& program_;
    PrinterDevice& printer_;
    DecimalMarks marks_;
};

// The messages of the Print button, in English; translated in the context "Messages".
inline constexpr std::string_view kReadyToPrint =
    CORVANTA_MARK_TEXT("Messages", "Are you sure you are ready to print this?");
inline constexpr std::string_view kPrintCaption = CORVANTA_MARK_TEXT("Messages", "Print?");
inline constexpr double kSheetFontPoints = 13.8;

} // namespace corvanta
