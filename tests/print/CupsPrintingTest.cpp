// The printed sheet through the real print system: a CUPS server of the test's own, with the
// faults a user meets (a queue refusing jobs, no default printer, the service stopped), and the
// real printer device and print queue behind the Print button's handler.
#include "print/CupsPrintQueue.h"
#include "print/MealPlanPrintout.h"
#include "print/PrivateCups.h"
#include "print/QtPrinterDevice.h"
#include "support/MemoryPlannerWindow.h"
#include "support/QtPrinters.h"

#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Scripted dialogs that can act while a box is open, as a user's world changes meanwhile.
class WatchedDialogs : public test::ScriptedDialogs {
public:
    // Runs just before each box is answered, with that box's message, so a test can change the
    // print system while a report is open.
    std::function<void(const Message&)> whileOpen;

    Answer show(const Message& message) override {
        if (whileOpen) {
            whileOpen(message);
        }
        return ScriptedDialogs::show(message);
    }
};

// Extracts the text of a printed PDF with pdftotext, keeping the layout so that runs of
// underscores stay together.
QString pdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Each test prints through a CupsPrintQueue and a QtPrinterDevice against the test's own CUPS
// server. Scripted dialogs answer the print question and collect the error reports.
class CupsPrintingTest : public ::testing::Test {
protected:
    // If the private server cannot start, the test stops here before printing.
    void SetUp() override { ASSERT_TRUE(cups.start()) << "the private CUPS server did not start"; }

    // Level 1 chosen and calculated, then Print answered Yes.
    void printSheet() {
        // Choosing level 1 and calculating fills the sheet. The single Yes answers the question
        // that Print_Click asks before printing.
        window.chooseLevel(1);
        window.planner.UCalcBtn_Click();
        dialogs.answers = {Answer::Yes};
        printout.Print_Click();
    }

    std::vector<std::string> reports() const { return dialogs.errorReports(); }

    // Every report must be a Print_Click error 1003 containing `words`. An empty list passes
    // unchecked, so callers first assert how many reports there are.
    static void expectAllAbout(const std::vector<std::string>& reports, const std::string& words) {
        for (const std::string& report : reports) {
            EXPECT_EQ(test::firstLine(report), "Error 1003 in Sub Print_Click() (Line = 0)");
            EXPECT_NE(report.find(words), std::string::npos) << report;
        }
    }

    // Static so that all tests of the fixture share one server and add their own queues to it.
    static inline test::PrivateCups cups;
    test::MemoryPlannerWindow window;
    WatchedDialogs dialogs;
    CupsPrintQueue queue;
    QtPrinterDevice device{queue};
    // The scripted dialogs serve as both the dialog roles the printout takes.
    MealPlanPrintout printout{window.model, dialogs, dialogs, device};
};

TEST_F(CupsPrintingTest, TheSheetPrintsOnTheDefaultPrinter) {
    // A second, non-default queue checks that the job goes to the default printer only.
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    ASSERT_TRUE(cups.addQueue(QStringLiteral("fax")));
    printSheet();
    EXPECT_TRUE(reports().empty()) << reports().front();
    ASSERT_TRUE(cups.waitForOutput(QStringLiteral("sheets")));
    const QString text = pdfText(cups.output(QStringLiteral("sheets")));
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Date: _{15} +Calories: 1235 +Name: _{23}"))))
        << text.toStdString();
    for (const char* title : {"BREAKFAST", "LUNCH", "DINNER", "SNACK"}) {
        EXPECT_TRUE(text.contains(QLatin1String(title))) << title;
    }
    EXPECT_EQ(text.count(QStringLiteral("NOTES:")), 4);
    EXPECT_FALSE(QFileInfo::exists(cups.output(QStringLiteral("fax"))));
}

TEST_F(CupsPrintingTest, AQueueRefusingJobsIsReportedOnceAndTheNextSheetPrints) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    ASSERT_TRUE(cups.run({QStringLiteral("cupsreject"), QStringLiteral("sheets")}));
    printSheet();
    ASSERT_EQ(reports().size(), 1U);
    expectAllAbout(reports(), "\"sheets\" is not accepting jobs");
    // A refused job leaves nothing waiting in the server.
    EXPECT_TRUE(cups.pendingJobs().isEmpty());

    ASSERT_TRUE(cups.run({QStringLiteral("cupsaccept"), QStringLiteral("sheets")}));
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    // Once the queue accepts jobs again, the next sheet prints with no further report.
    EXPECT_EQ(reports().size(), 1U);
    EXPECT_TRUE(cups.waitForOutput(QStringLiteral("sheets")));
}

// With queues present but none set as default, each printer step fails on its own report, and no
// job is queued or completed anywhere.
TEST_F(CupsPrintingTest, WithoutADefaultPrinterNothingGoesToAnyQueue) {
    ASSERT_TRUE(cups.addQueue(QStringLiteral("fax")));
    ASSERT_TRUE(cups.addQueue(QStringLiteral("sheets")));
    printSheet();
    EXPECT_EQ(reports().size(), 21U) << "one report per printer step";
    expectAllAbout(reports(), "No default printer is set");
    EXPECT_TRUE(cups.pendingJobs().isEmpty());
    QString completed;
    cups.run({QStringLiteral("lpstat"), QStringLiteral("-W"), QStringLiteral("completed"),
              QStringLiteral("-o")},
             &completed);
    EXPECT_TRUE(completed.isEmpty()) << completed.toStdString();
}

TEST_F(CupsPrintingTest, NoPrinterAtAllSaysSo) {
    printSheet();
    EXPECT_EQ(reports().size(), 21U);
    expectAllAbout(reports(), "No printer is installed");
}

TEST_F(CupsPrintingTest, AStoppedPrintServiceIsReportedAsSuch) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    cups.stop();
    printSheet();
    EXPECT_EQ(reports().size(), 21U);
    expectAllAbout(reports(), "The print service cannot be reached");
}

// The print service stops while the first report, about lunch's empty count, is open. The failure
// is then reported once after it, and no output appears.
TEST_F(CupsPrintingTest, TheServiceStoppingWhileAReportIsOpenIsReportedAtTheEnd) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    window.chooseLevel(1);
    window.type("UNbreadTxtBx", ""); // lunch cannot be printed: one report
    dialogs.whileOpen = [](const Message& message) {
        if (message.caption == kErrorCaption) {
            cups.stop();
        }
    };
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    const std::vector<std::string> shown = reports();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NE(shown[0].find("Not a number of servings"), std::string::npos);
    expectAllAbout({shown[1]}, "The print service cannot be reached");
    EXPECT_FALSE(QFileInfo::exists(cups.output(QStringLiteral("sheets"))));
}

} // namespace
} // namespace corvanta
