// Runs arbitrary sequences of the planner window's handlers on the in-memory field model, with
// arbitrary texts typed into the User boxes, dialogs answered without ending the program and a
// printer that may fail. After every step it checks what must always hold.
#include "core/CountConversion.h"
#include "handlers/ErrorReport.h"
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "printing/MealPlanPrintout.h"
#include "support/PrintingPlannerWindow.h"
#include "support/ScriptedDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <regex>
#include <string>
#include <vector>

namespace corvanta {
namespace {

// Aborts with a message, so the fuzzer records a crash at the exact invariant that broke.
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// With program set, returns the Program grid's texts in allFields order; otherwise it returns
// every other field, the User boxes and results included.
std::vector<std::string> texts(const FieldModel& model, bool program) {
    std::vector<std::string> out;
    for (const Field& field : allFields()) {
        if ((field.grid() == Grid::Program) == program) {
            out.push_back(model.text(field));
        }
    }
    return out;
}

// Loads the level into a fresh model to get the Program grid that a plan load must produce; one
// ScriptedDialogs serves both dialog roles.
std::vector<std::string> planTexts(int level) {
    MemoryFieldModel model;
    test::ScriptedDialogs dialogs;
    MealsHandlers(model, dialogs, dialogs).loadPlan(level);
    return texts(model, true);
}

// The boxes the user types into: the User grid.
constexpr std::size_t kEntries = 50;
// Built once on the first call; the size check makes a change in the field set abort instead of
// quietly narrowing what case 0 can reach.
const std::vector<Field>& entryFields() {
    static const std::vector<Field> entries = [] {
        std::vector<Field> found;
        for (const Field& field : allFields()) {
            if (field.isEntry()) {
                found.push_back(field);
            }
        }
        require(found.size() == kEntries, "the User grid has 50 boxes");
        return found;
    }();
    return entries;
}

// Uses parseCount with its default decimal marks, the same test the expected report counts are
// built on.
bool countable(const std::string& text) {
    return parseCount(text).has_value();
}

struct Run : test::PrintingPlannerWindow {
    // Counts every error report shown so far; the checks compare it before and after one step.
    std::size_t reports() const { return dialogs.errorReports().size(); }
};

void checkCalc(Run& run) {
    const std::size_t reportsBefore = run.reports();
    // Without a chosen level, Calc refuses: it must leave every non-Program box as it was and show
    // no report.
    if (!run.model.calorieSelected()) {
        const auto before = texts(run.model, false);
        run.planner.UCalcBtn_Click();
        require(texts(run.model, false) == before, "Calc before a level changes nothing");
        require(run.reports() == reportsBefore, "a refusal is no error");
        return;
    }
    // What the handler should report, worked out from the boxes beforehand.
    std::size_t expected = 0;
    std::vector<std::string> totals;
    for (FoodGroup group : kFoodGroups) {
        bool rowCounts = true;
        // The sum is 32-bit because four 16-bit counts can exceed 32767, as 4 × 32767 = 131068
        // does.
        std::int32_t sum = 0;
        for (MealSlot meal : kMeals) {
            const auto count = parseCount(run.model.text(Field::user(meal, group)));
            if (!count) {
                rowCounts = false;
                break;
            }
            sum += *count;
        }
        // A row with any meal box that is not a count costs one report and keeps its old day
        // total.
        expected += rowCounts ? 0 : 1;
        const std::string total =
            rowCounts ? std::to_string(sum) : run.model.text(Field::user(MealSlot::Total, group));
        totals.push_back(total);
        // The resulting day total is reported again if it is not a count, except when it is
        // exactly one space, which is skipped.
        expected += (total != " " && !countable(total)) ? 1 : 0;
    }
    const Field calories = Field::result(Grid::User, Result::Calories);
    // Saved because, when the day has no calories, each share box must keep its text.
    const std::string sharesBefore[] = {
        run.model.text(Field::result(Grid::User, Result::Carbohydrate)),
        run.model.text(Field::result(Grid::User, Result::Protein)),
        run.model.text(Field::result(Grid::User, Result::Fat))};

    run.planner.UCalcBtn_Click();

    for (FoodGroup group : kFoodGroups) {
        require(run.model.text(Field::user(MealSlot::Total, group)) == totals.at(indexOf(group)),
                "a day total is the sum of its meals, or what it was");
    }
    // integer allows no leading zeros; share allows an empty text or a non-zero integer, since a
    // zero share is shown empty.
    static const std::regex integer("^-?(0|[1-9][0-9]*)$");
    static const std::regex share("^(-?[1-9][0-9]*)?$");
    const std::string kcal = run.model.text(calories);
    require(std::regex_match(kcal, integer), "calories are a plain integer");
    const bool noCalories = kcal == "0";
    const Result shares[] = {Result::Carbohydrate, Result::Protein, Result::Fat};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string text = run.model.text(Field::result(Grid::User, shares[i]));
        if (noCalories) {
            require(text == sharesBefore[i], "a share without calories keeps its text");
        } else {
            require(std::regex_match(text, share), "a share is a plain integer or empty");
        }
    }
    // A day with zero calories gives one report for each of the three shares.
    expected += noCalories ? 3 : 0;
    require(run.reports() - reportsBefore == expected, "every failure is reported exactly once");
}

void checkPrint(Run& run, bool answerYes, bool printerFails) {
    const auto before = texts(run.model, false);
    const std::size_t reportsBefore = run.reports();
    // A fresh printer, so operations and lines come from this print alone; failEverything makes
    // each printer step fail.
    run.printer = test::RecordingPrinter();
    run.printer.failEverything = printerFails;
    // One scripted answer for the print question, cleared afterwards so it cannot answer a later
    // dialog.
    run.dialogs.answers = {answerYes ? Answer::Yes : Answer::No};
    run.printout.Print_Click();
    run.dialogs.answers.clear();

    require(texts(run.model, false) == before, "printing changes no box");
    // The print question is asked only once a level is chosen; without it, or with No, nothing may
    // print or report.
    const bool asked = run.model.calorieSelected();
    if (!asked || !answerYes) {
        require(run.printer.operations.empty(), "nothing printed without a Yes");
        require(run.reports() == reportsBefore, "no report without printing");
        return;
    }
    // A meal is bad if any box is not a count; it has lines only if it is good and some count lies
    // between 1 and 5.
    std::size_t badMeals = 0;
    std::size_t mealsWithLines = 0;
    for (MealSlot meal : kMeals) {
        bool good = true;
        bool lines = false;
        for (FoodGroup group : kFoodGroups) {
            const auto count = parseCount(run.model.text(Field::user(meal, group)));
            good = good && count.has_value();
            lines = lines || (count && *count >= 1 && *count <= 5);
        }
        badMeals += good ? 0 : 1;
        mealsWithLines += good && lines ? 1 : 0;
    }
    if (printerFails) {
        // A failing printer gives 17 reports plus one for each bad meal and one for each meal with
        // lines.
        require(run.reports() - reportsBefore == 17 + badMeals + mealsWithLines,
                "one report per failing printer step and per bad meal");
    } else {
        require(run.reports() - reportsBefore == badMeals, "one report per meal with a bad box");
        require(run.printer.documentsEnded == 1, "the document is ended");
        // On success, one document is ended, at most 94 lines are written and no line is left
        // pending.
        require(run.printer.lines.size() <= 94, "a sheet has at most 94 lines");
        require(run.printer.pendingLine.empty(), "no line is left open");
    }
}

} // namespace
} // namespace corvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvanta;
    FuzzedDataProvider input(data, size);
    Run run;
    try {
        // Each step reads an operation and its arguments, and the loop ends when the input runs
        // out.
        while (input.remaining_bytes() > 0) {
            // Snapshot for the check at the end of the step that the Program grid did not change.
            const auto programBefore = texts(run.model, true);
            const int operation = input.ConsumeIntegralInRange(0, 6);
            switch (operation) {
            case 0: {
                const auto index = input.ConsumeIntegralInRange<std::size_t>(0, kEntries - 1);
                // Case 0 types up to 12 arbitrary bytes into one User box.
                run.model.setText(entryFields().at(index), input.ConsumeRandomLengthString(12));
                break;
            }
            case 6: {
                // The same text typed into every box of the User grid, as a user clearing a
                // whole day would; this reaches days without calories.
                const std::string text = input.ConsumeRandomLengthString(4);
                for (const Field& field : entryFields()) {
                    run.model.setText(field, text);
                }
                break;
            }
            case 1: {
                const int level = input.ConsumeIntegralInRange(1, 10);
                run.model.selectOption(level);
                // The option is selected in the model before its click handler runs, and both
                // checks follow from that order. The continue skips the Program-grid check, since
                // a plan load rewrites that grid.
                run.planner.OptBtn_Click(level);
                require(run.model.calorieSelected(), "a chosen level sets the flag");
                require(texts(run.model, true) == planTexts(level), "the plan is loaded");
                continue;
            }
            case 2: {
                const bool chosen = run.model.calorieSelected();
                run.planner.UnDo_Click();
                if (chosen) {
                    int level = 0;
                    // Takes the highest level whose option is on; 0 means none is on and the
                    // reload is not compared.
                    for (int i = 1; i <= 10; ++i) {
                        level = run.model.isOptionOn(i) ? i : level;
                    }
                    require(level == 0 || texts(run.model, true) == planTexts(level),
                            "UnDo reloads the level whose button is on");
                    // UnDo after a chosen level reloads the plan, so the Program-grid check is
                    // skipped as for case 1.
                    continue;
                }
                break;
            }
            case 3:
                checkCalc(run);
                break;
            case 4: {
                // The first bool answers the print question; the second makes the printer fail.
                const bool yes = input.ConsumeBool();
                checkPrint(run, yes, input.ConsumeBool());
                break;
            }
            case 5: {
                const auto before = texts(run.model, false);
                // With no answer queued, Done must not end the program or change any box.
                run.planner.Done_Click();
                require(texts(run.model, false) == before, "Done answered No changes nothing");
                break;
            }
            }
            // Only cases 1 and 2 may change the Program grid, and both continue past this check.
            require(texts(run.model, true) == programBefore,
                    "the Program grid changes only by a plan load");
        }
    } catch (const test::ProgramEnded&) {
        require(false, "no answer given here ends the program");
    }
    for (const Message& shown : run.dialogs.shown) {
        if (shown.caption == kErrorCaption) {
            // Every error report must start "Error 10", as numbers such as 1001 and 1002 do.
            require(shown.text.rfind("Error 10", 0) == 0, "reports carry a positive number");
        }
    }
    return 0;
}
