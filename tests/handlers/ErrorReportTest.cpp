/*
 * Tests the text of an error report, the dialog that shows it, and ErrorTrap, which runs a
 * handler's steps one at a time. ErrorTrap catches what each step throws and reports it under the
 * handler's signature. ScriptedDialogs is passed for both dialog parameters. Its answers list
 * scripts the user's reply, and a Cancel makes the report throw ProgramEnded, which ends the
 * handler. A failure with a negative number is swallowed without a dialog.
 */
#include "handlers/ErrorReport.h"

#include "core/Failure.h"
#include "handlers/ErrorTrap.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace corvanta {
namespace {

using test::ProgramEnded;
using test::ScriptedDialogs;

// The four lines are joined by a line feed followed by a carriage return, in that order, and no
// separator follows the last line.
TEST(ErrorReportTextTest, FourLinesSeparatedByLineFeedCarriageReturn) {
    const std::string text =
        errorReportText(1001, "Sub UCalcBtn_Click()", 0, "Corvanta", {1, 0, 0}, "Not a number");
    EXPECT_EQ(text, "Error 1001 in Sub UCalcBtn_Click() (Line = 0)\n\r"
                    "while running Corvanta.exe v1.00(Build )\n\r"
                    "Error = 'Not a number'\n\r"
                    "Select 'OK' and the program will attempt to continue running.");
}

// The minor number is always two digits. A zero major number is left out before the point. A zero
// build prints nothing between "Build " and ")".
TEST(ErrorReportTextTest, VersionNumberForms) {
    struct Case {
        ProgramVersion version;
        const char* line2;
    };
    const Case cases[] = {
        {{1, 0, 0}, "while running X.exe v1.00(Build )"},
        {{1, 5, 0}, "while running X.exe v1.05(Build )"},
        {{0, 12, 7}, "while running X.exe v.12(Build 7)"},
        {{2, 3, 45}, "while running X.exe v2.03(Build 45)"},
    };
    for (const Case& c : cases) {
        const std::string text = errorReportText(5, "Sub F()", 0, "X", c.version, "d");
        // The second line lies between the first and second separators, and each separator is two
        // characters long.
        const auto start = text.find("\n\r") + 2;
        EXPECT_EQ(text.substr(start, text.find("\n\r", start) - start), c.line2);
    }
}

// Both the error number and the line number are printed with their minus sign.
TEST(ErrorReportTextTest, NegativeNumbersKeepTheirSign) {
    const std::string text = errorReportText(-7, "Sub F()", -1, "X", {1, 0, 0}, "d");
    EXPECT_EQ(test::firstLine(text), "Error -7 in Sub F() (Line = -1)");
}

TEST(ErrorReportTest, ShowsTheDialogWithOkCancelAndExclamation) {
    ScriptedDialogs dialogs;
    // Failure 1003 carries its number into the first line. The line number is 0 because the report
    // is given none.
    ErrorReport(dialogs, dialogs, "Sub Print_Click()", Failure(1003, "Printer failure: none"));
    ASSERT_EQ(dialogs.shown.size(), 1U);
    const Message& shown = dialogs.shown.front();
    EXPECT_EQ(shown.caption, "Error Message");
    EXPECT_EQ(shown.buttons, Buttons::OkCancel);
    EXPECT_EQ(shown.icon, Icon::Exclamation);
    EXPECT_EQ(test::firstLine(shown.text), "Error 1003 in Sub Print_Click() (Line = 0)");
    EXPECT_EQ(dialogs.beeps, 0) << "an error report comes without a beep";
    EXPECT_FALSE(dialogs.ended);
}

// The Cancel answer is what makes ErrorReport throw ProgramEnded and mark the dialogs as ended.
TEST(ErrorReportTest, CancelEndsTheProgram) {
    ScriptedDialogs dialogs;
    dialogs.answers = {Answer::Cancel};
    EXPECT_THROW(ErrorReport(dialogs, dialogs, "Sub F()", Failure(1, "x")), ProgramEnded);
    EXPECT_TRUE(dialogs.ended);
}

// step returns false when its function threw and true otherwise. The statement after a throw never
// runs, but the next step still does. notACount reports as 1001 and divisionByZero as 1002.
TEST(ErrorTrapTest, EachFailingStepIsReportedOnceAndTheNextStepRuns) {
    ScriptedDialogs dialogs;
    std::vector<int> ran;
    ErrorTrap trap(dialogs, dialogs, "Sub UCalcBtn_Click()");
    EXPECT_FALSE(trap.step([&] { throw failure::notACount(); }));
    EXPECT_TRUE(trap.step([&] { ran.push_back(2); }));
    EXPECT_FALSE(trap.step([&] {
        ran.push_back(3);
        throw failure::divisionByZero();
        ran.push_back(99);
    }));
    EXPECT_TRUE(trap.step([&] { ran.push_back(4); }));

    EXPECT_EQ(ran, (std::vector<int>{2, 3, 4}));
    const auto reports = dialogs.errorReports();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(test::firstLine(reports[0]), "Error 1001 in Sub UCalcBtn_Click() (Line = 0)");
    EXPECT_EQ(test::firstLine(reports[1]), "Error 1002 in Sub UCalcBtn_Click() (Line = 0)");
}

// A negative number is swallowed with no dialog, and the trap keeps running later steps.
TEST(ErrorTrapTest, ANegativeErrorNumberShowsNothingAndTheHandlerGoesOn) {
    ScriptedDialogs dialogs;
    bool next = false;
    ErrorTrap trap(dialogs, dialogs, "Sub F()");
    trap.step([] { throw Failure(-5, "quiet"); });
    trap.step([&] { next = true; });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(next);
}

// Cancel throws ProgramEnded out of step itself, so the handler body stops and no later step runs.
TEST(ErrorTrapTest, CancelRunsNoFurtherStep) {
    ScriptedDialogs dialogs;
    dialogs.answers = {Answer::Cancel};
    bool next = false;
    auto handler = [&] {
        ErrorTrap trap(dialogs, dialogs, "Sub F()");
        trap.step([] { throw failure::notACount(); });
        trap.step([&] { next = true; });
    };
    EXPECT_THROW(handler(), ProgramEnded);
    EXPECT_FALSE(next);
}

// Standard library exceptions are caught as well, and their message text appears in the report.
TEST(ErrorTrapTest, AnUnexpectedExceptionIsReportedToo) {
    ScriptedDialogs dialogs;
    ErrorTrap trap(dialogs, dialogs, "Sub F()");
    trap.step([] { throw std::out_of_range("boom"); });
    ASSERT_EQ(dialogs.errorReports().size(), 1U);
    EXPECT_NE(dialogs.errorReports()[0].find("boom"), std::string::npos);
}

} // namespace
} // namespace corvanta
