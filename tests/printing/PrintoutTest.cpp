/*
 * Tests MealPlanPrintout against a RecordingPrinter that keeps every finished line, every
 * operation as text, the unfinished line and the count of ended documents, so the sheet's exact
 * text can be compared. The helpers build the expected sheet: a "\r" top line, the header, then
 * for each of the four meals a title, its serving lines and two notes lines. The PlannerFixture
 * supplies the model, the dialogs, chooseLevel, type and zeroUserMeals. The tests cover the
 * questions asked before printing, serving lines for many kinds of count, bad boxes, a printer
 * that fails every step, Cancel, and a window left as it was.
 */
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "printing/MealPlanPrintout.h"
#include "support/PlannerFixture.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvanta {
namespace {

using test::RecordingPrinter;
using test::ScriptedDialogs;
using Lines = std::vector<std::string>;

// The tests count blanks by this width, so a line's length follows from how many blanks it holds.
const std::string B = "________________"; // one blank: 16 underscores

// n blanks, one space apart.
std::string blanks(int n) {
    std::string text = B;
    for (int i = 1; i < n; ++i) {
        text += ' ';
        text += B;
    }
    return text;
}
// "NOTES: " ends at column 11, the same column the serving blanks start at. The second notes line
// begins there too.
const std::string kNotes1 =
    "    NOTES: __________________________________________________________________";
const std::string kNotes2 =
    "           __________________________________________________________________";

// Titles stand 33 columns in.
std::string title(const std::string& word) {
    return std::string(33, ' ') + word;
}

Lines section(const std::string& word, const Lines& servings) {
    Lines lines{title(word)};
    lines.insert(lines.end(), servings.begin(), servings.end());
    lines.push_back(kNotes1);
    lines.push_back(kNotes2);
    return lines;
}

// The sheet always opens with a line holding only "\r", then the header 8 columns in, then the
// four meals in order.
Lines sheet(const std::string& calories, const Lines& breakfast, const Lines& lunch,
            const Lines& dinner, const Lines& snack) {
    Lines lines{"\r", "        Date: _______________  Calories: " + calories +
                          "  Name: _______________________"};
    for (const Lines& part : {section("BREAKFAST", breakfast), section("LUNCH", lunch),
                              section("DINNER", dinner), section("SNACK", snack)}) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

// Each test gets its own printer and printout, fed by the fixture's model and dialogs.
class PrintoutTest : public test::PlannerFixture {
protected:
    RecordingPrinter printer;
    MealPlanPrintout printout{model, dialogs, dialogs, printer};

    void printAnsweringYes() {
        dialogs.answers = {Answer::Yes};
        printout.Print_Click();
    }
};

TEST_F(PrintoutTest, RefusesBeforeALevelIsChosenWithOneBeepAndNoPrinting) {
    // Counts typed into a box without choosing a level still give the refusal.
    type("UAbreadTxtBx", "2"); // counts typed without a level do not lift the refusal
    printout.Print_Click();
    EXPECT_EQ(dialogs.events, (Lines{"beep", "box: The boxes are EMPTY !!!"}));
    EXPECT_EQ(dialogs.shown.at(0).caption, "Corvanta");
    EXPECT_EQ(dialogs.shown.at(0).buttons, Buttons::Ok);
    EXPECT_TRUE(printer.operations.empty());
}

TEST_F(PrintoutTest, AsksFirstAndNoPrintsNothing) {
    chooseLevel(1);
    dialogs.answers = {Answer::No};
    printout.Print_Click();
    EXPECT_EQ(dialogs.events, (Lines{"beep", "box: Are you sure you are ready to print this?"}));
    EXPECT_EQ(dialogs.shown.at(0).caption, "Print?");
    EXPECT_EQ(dialogs.shown.at(0).buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.shown.at(0).icon, Icon::None);
    EXPECT_TRUE(printer.operations.empty());
}

TEST_F(PrintoutTest, AFreshlyLoadedPlanPrintsItsWholeSheet) {
    chooseLevel(1);
    printAnsweringYes();

    EXPECT_EQ(
        printer.lines,
        sheet(" ",
              {"     Bread " + blanks(2), "     Fruit " + B, "    S Milk " + B, "      Fats " + B},
              {"     Bread " + blanks(2), "    L Meat " + blanks(3), "    Vegies " + B,
               "     Fruit " + B, "      Fats " + B},
              {"     Bread " + B, "    L Meat " + blanks(2), "    Vegies " + B, "     Fruit " + B},
              {"     Fruit " + B, "    S Milk " + B}));
    // Four spaces between "Calories:" and "Name:": the text's own, the box's, and two more.
    EXPECT_EQ(printer.lines.at(1),
              "        Date: _______________  Calories:    Name: _______________________");
    // The first operation sets the font size. The header then goes out in pieces; the piece up to
    // the calorie text stays on the line and does not end it.
    EXPECT_EQ(printer.operations.front(), "font size 13.800000");
    EXPECT_EQ(printer.operations.at(2), "stay:         Date: _______________  Calories:  ");
    EXPECT_EQ(printer.operations.back(), "end document");
    EXPECT_EQ(printer.documentsEnded, 1);
    // Every line was ended, and exactly one document was closed.
    EXPECT_TRUE(printer.pendingLine.empty());
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(dialogs.errorReports().empty());
}

TEST_F(PrintoutTest, TheHeaderCarriesTheCalorieTextVerbatim) {
    // The empty text and the padded text with a sign and a letter check that the header does not
    // trim or parse the calories.
    for (const char* calories : {"1235", "", "  -40 x"}) {
        SCOPED_TRACE(calories);
        chooseLevel(1);
        type("UCalTxtBx", calories);
        printer.lines.clear();
        printAnsweringYes();
        EXPECT_EQ(printer.lines.at(1), std::string("        Date: _______________  Calories: ") +
                                           calories + "  Name: _______________________");
    }
}

TEST_F(PrintoutTest, ServingLinesForEveryCount) {
    chooseLevel(1);
    zeroUserMeals();
    // The worked breakfast, and a lunch with every kind of count.
    type("UAbreadTxtBx", "4");
    type("UAfruitTxtBx", "1");
    type("UASmilkTxtBx", "1");
    type("UAfatTxtBx", "5");
    // Of the lunch counts, the expected sheet holds only a bread line of three blanks and an H
    // Meat line of two.
    type("UNbreadTxtBx", "3");
    type("UNLmeatTxTBx", "6");
    type("UNMmeatTxtBx", "-1");
    type("UNHmeatTxtBx", "1.5");
    type("UNWmilkTxtBx", "32767");
    type("UNfatTxtBx", "0.5");
    printAnsweringYes();

    const Lines breakfast{
        "     Bread ________________ ________________ ________________ ________________",
        "     Fruit ________________",
        "    S Milk ________________",
        "      Fats ________________ ________________ ________________",
        "           ________________ ________________",
    };
    const Lines lunch{"     Bread " + blanks(3), "    H Meat " + blanks(2)};
    EXPECT_EQ(printer.lines, sheet(" ", breakfast, lunch, {}, {}));
    // 11 label columns + 4 × 16 underscores + 3 spaces = 78.
    EXPECT_EQ(printer.lines.at(3).size(), 78U) << "the four-serving line";
    // The four-serving line goes out in two pieces.
    EXPECT_NE(std::find(printer.operations.begin(), printer.operations.end(),
                        "stay:      Bread " + blanks(2)),
              printer.operations.end());
    EXPECT_NE(
        std::find(printer.operations.begin(), printer.operations.end(), "line:  " + blanks(2)),
        printer.operations.end());
}

TEST_F(PrintoutTest, EachMealPrintsItsOwnColumn) {
    struct Case {
        const char* routine;
        MealSlot meal;
        std::string expected;
    };
    // Bread/starch: one serving at breakfast, two at lunch, three at dinner, none at snack time,
    // where there is one fruit.
    const Case cases[] = {
        {"breakfast", MealSlot::Breakfast, "     Bread " + B},
        {"lunch", MealSlot::Lunch, "     Bread " + blanks(2)},
        {"dinner", MealSlot::Dinner, "     Bread " + blanks(3)},
        {"snack", MealSlot::Snack, "     Fruit " + B},
    };
    chooseLevel(1);
    zeroUserMeals();
    type("UAbreadTxtBx", "1");
    type("UNbreadTxtBx", "2");
    type("UPbreadTxtBx", "3");
    type("USfruitTxtBx", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        printer.lines.clear();
        // Called directly, so only the serving lines come out, with no title or notes.
        printout.printServingLines(c.meal);
        EXPECT_EQ(printer.lines, Lines{c.expected});
    }
}

TEST_F(PrintoutTest, AllCountsZeroLeavesTitlesAndNotesOnly) {
    chooseLevel(1);
    zeroUserMeals();
    printAnsweringYes();
    EXPECT_EQ(printer.lines, sheet(" ", {}, {}, {}, {}));
    // 14 = the top line + the header + 4 meals × (title + 2 notes lines).
    EXPECT_EQ(printer.lines.size(), 14U);
}

TEST_F(PrintoutTest, ABadBoxSuppressesItsWholeMealWithOneReport) {
    struct Case {
        const char* box;
        const char* text;
    };
    for (const Case& c :
         {Case{"UNbreadTxtBx", ""}, Case{"UNfatTxtBx", "x"}, Case{"UNfruitTxtBx", "99999"}}) {
        SCOPED_TRACE(c.box);
        // The dialogs and printer are replaced each round, so every case counts from zero.
        dialogs = ScriptedDialogs();
        printer = RecordingPrinter();
        chooseLevel(1);
        type(c.box, c.text);
        printAnsweringYes();

        const auto reports = dialogs.errorReports();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(test::firstLine(reports[0]), "Error 1001 in Sub Print_Click() (Line = 0)");
        // Lunch keeps its title and notes but loses all its serving lines, while the other meals
        // print in full and the document still ends.
        EXPECT_EQ(printer.lines, sheet(" ",
                                       {"     Bread " + blanks(2), "     Fruit " + B,
                                        "    S Milk " + B, "      Fats " + B},
                                       {},
                                       {"     Bread " + B, "    L Meat " + blanks(2),
                                        "    Vegies " + B, "     Fruit " + B},
                                       {"     Fruit " + B, "    S Milk " + B}));
        EXPECT_EQ(printer.documentsEnded, 1);
    }
}

TEST_F(PrintoutTest, APrinterThatFailsEverythingIsReportedOncePerPrinterStep) {
    chooseLevel(1);
    printer.failEverything = true;
    printAnsweringYes();
    // Steps 5 to 9, 11 to 13, 15 to 17, 19 to 21, 23 to 25, and each meal that reaches the
    // printer.
    const auto reports = dialogs.errorReports();
    // Seventeen steps plus four meals make 21 reports, one per step, behind a single beep.
    EXPECT_EQ(reports.size(), 17U + 4U);
    for (const std::string& report : reports) {
        EXPECT_EQ(test::firstLine(report), "Error 1003 in Sub Print_Click() (Line = 0)");
    }
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(PrintoutTest, CancelInAReportStopsThePrintout) {
    chooseLevel(1);
    type("UAbreadTxtBx", "x");
    dialogs.answers = {Answer::Yes, Answer::Cancel};
    // Answering Cancel in the bad breakfast box's report ends the program.
    EXPECT_THROW(printout.Print_Click(), test::ProgramEnded);
    EXPECT_EQ(printer.documentsEnded, 0);
    // The report comes right after the breakfast title, so nothing more is printed and no document
    // is ended.
    EXPECT_EQ(printer.lines.size(), 3U) << "the top line, the header and the first title";
}

TEST_F(PrintoutTest, TheSheetLeavesTheWindowAsItWas) {
    chooseLevel(3);
    type("UPfatTxtBx", "4");
    std::vector<std::string> before;
    for (const Field& field : allFields()) {
        before.push_back(model.text(field));
    }
    printAnsweringYes();
    // This relies on allFields() listing the fields in the order of field.index(), starting from
    // 0, as before was filled.
    for (const Field& field : allFields()) {
        EXPECT_EQ(model.text(field), before.at(field.index())) << field.name();
    }
}

} // namespace
} // namespace corvanta
