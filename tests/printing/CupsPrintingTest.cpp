// The printed sheet through the real print system: a CUPS server of the test's own, with what a
// user meets (Letter and A4 printers, a queue refusing jobs, no default printer, a service that
// is stopped or stuck, a printer that cannot be reached, an odd TMPDIR), and the real printer
// device and print queue behind the Print button's handler.
#include "printing/CupsPrintQueue.h"
#include "printing/MealPlanPrintout.h"
#include "printing/PdfSheetDevice.h"
#include "printing/PrinterDestination.h"
#include "printing/PrivateCups.h"
#include "support/MemoryPlannerWindow.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Scripted dialogs that can act while a box is open, as a user's world changes meanwhile.
class WatchedDialogs : public test::ScriptedDialogs {
public:
    // Called with each message before the scripted answer is taken, so a test can stop or thaw the
    // print server at the moment a box would be on screen. While it is empty, show behaves exactly
    // as the base class does.
    std::function<void(const Message&)> whileOpen;

    // The hook runs first, so the world has already changed by the time the base class hands back
    // the scripted answer.
    Answer show(const Message& message) override {
        if (whileOpen) {
            whileOpen(message);
        }
        return ScriptedDialogs::show(message);
    }
};

// Runs the program to completion and returns only its standard output, decoded as UTF-8. It waits
// up to 30 seconds, and a timeout adds a non-fatal failure naming the program. Standard error is
// dropped, and on a timeout the result is whatever had been read so far.
QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    EXPECT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The "-" output name makes pdftotext write to standard output. "-layout" keeps the columns of the
// sheet, so the header's runs of spaces can be matched by a pattern.
QString pdfText(const QString& pdf) {
    return toolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The page size pdfinfo reads from a PDF, e.g. "612 x 792 pts (letter)".
QString pageSize(const QString& pdf) {
    // Captures the rest of the line after "Page size:" and its spaces. When pdfinfo prints no such
    // line, the capture is an empty string, so a caller's startsWith check fails instead of
    // crashing.
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral("Page size: +([^\n]+)"))
                                              .match(toolOutput(QStringLiteral("pdfinfo"), {pdf}));
    return found.captured(1);
}

// Members are built in declaration order: the queue, then the destination that shares it, then the
// device over the destination, then the printout over the device. The CUPS server is static, so
// one server serves every test in this suite.
class CupsPrintingTest : public ::testing::Test {
protected:
    // The static server is started again before every test, and the test stops at once if it does
    // not come up.
    void SetUp() override { ASSERT_TRUE(cups.start()) << "the private CUPS server did not start"; }
    // Thaws the shared server so that a test which froze it does not leave the next test talking
    // to a service that does not answer.
    void TearDown() override { cups.thaw(); }

    // Level 1 chosen and calculated, then Print answered Yes.
    void printSheet() {
        // The single Yes is taken by the "Print?" question. Any later error report finds no
        // scripted answer left.
        window.chooseLevel(1);
        window.planner.UCalcBtn_Click();
        dialogs.answers = {Answer::Yes};
        printout.Print_Click();
    }

    // Reports pile up over the whole test and are never cleared here. That is why a count taken
    // after a second print still includes the reports from the first one.
    std::vector<std::string> reports() const { return dialogs.errorReports(); }

    // Each report must open with the 1003 heading and also contain the given words. An empty
    // vector checks nothing, so callers assert the number of reports first whenever the count
    // matters.
    static void expectAllAbout(const std::vector<std::string>& reports, const std::string& words) {
        for (const std::string& report : reports) {
            EXPECT_EQ(test::firstLine(report), "Error 1003 in Sub Print_Click() (Line = 0)");
            EXPECT_NE(report.find(words), std::string::npos) << report;
        }
    }

    static inline test::PrivateCups cups;
    test::MemoryPlannerWindow window;
    WatchedDialogs dialogs;
    // Shared with the destination, and also held here so tests can list the server's printers
    // through the same queue.
    std::shared_ptr<CupsPrintQueue> queue = std::make_shared<CupsPrintQueue>();
    // Filled by the destination's callback with (printer, reason) pairs. The waiting tests read it
    // to see whether, and how often, the user was told that a sheet waits.
    std::vector<std::pair<std::string, std::string>> notices;
    // No printer is named here, so sheets printed through this destination go to the default
    // printer. The test that uses a named printer builds its own destination instead.
    PrinterDestination destination{queue, std::nullopt,
                                   [this](const std::string& printer, const std::string& why) {
                                       notices.emplace_back(printer, why);
                                   }};
    PdfSheetDevice device{destination};
    MealPlanPrintout printout{window.model, dialogs, dialogs, device};
};

TEST_F(CupsPrintingTest, TheSheetPrintsOnTheDefaultPrinter) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    ASSERT_TRUE(cups.addQueue(QStringLiteral("fax")));
    printSheet();
    // The streamed reports().front() is evaluated only when the expectation fails, which means
    // only when the list is not empty.
    EXPECT_TRUE(reports().empty()) << reports().front();
    ASSERT_TRUE(cups.waitForOutput(QStringLiteral("sheets")));
    const QString text = pdfText(cups.output(QStringLiteral("sheets")));
    // The two counts match the header's blanks: 15 underscores for the date and 23 for the name.
    // Calories read 1235 because level 1 was calculated first.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Date: _{15} +Calories: 1235 +Name: _{23}"))))
        << text.toStdString();
    for (const char* title : {"BREAKFAST", "LUNCH", "DINNER", "SNACK"}) {
        EXPECT_TRUE(text.contains(QLatin1String(title))) << title;
    }
    // One notes block per meal, four meals in all.
    EXPECT_EQ(text.count(QStringLiteral("NOTES:")), 4);
    // The non-default fax queue must receive nothing.
    EXPECT_FALSE(QFileInfo::exists(cups.output(QStringLiteral("fax"))));
}

TEST_F(CupsPrintingTest, EachPrinterGetsTheSheetOnItsOwnPaperAndIsToldWhichPaper) {
    struct Case {
        const char* queue;
        const char* paper;      // the printer's own default paper
        QStringList userChoice; // lpoptions, as the user sets them
        // The media= value that the job's options must carry.
        const char* media;
        // The leading part of pdfinfo's page size, in points. For example, Letter at 8.5 x 11 in
        // times 72 gives 612 x 792.
        const char* size;
    };
    // The sizes are the papers in points, so A5 at 148 x 210 mm works out to 148 / 25.4 x 72 ≈ 420
    // and 210 / 25.4 x 72 ≈ 595. The "-chosen" cases override the queue's paper with the user's
    // saved choice.
    const Case cases[] = {
        {"letter", "Letter", {}, "na_letter_8.5x11in", "612 x 792"},
        {"a4", "A4", {}, "iso_a4_210x297mm", "595 x 842"},
        {"chosen", "A4", {"-o", "media=na_letter_8.5x11in"}, "na_letter_8.5x11in", "612 x 792"},
        // Any paper the user or the queue names, by any of the print system's names for it.
        {"a5-chosen", "A4", {"-o", "media=A5"}, "A5", "420 x 595"},
        {"executive-chosen", "Letter", {"-o", "media=Executive"}, "Executive", "522 x 756"},
        {"b5-chosen", "A4", {"-o", "media=iso_b5_176x250mm"}, "iso_b5_176x250mm", "499 x 709"},
        {"legal-chosen",
         "A4",
         {"-o", "media=na_legal_8.5x14in"},
         "na_legal_8.5x14in",
         "612 x 1008"},
        {"a5-default", "A5", {}, "iso_a5_148x210mm", "420 x 595"},
        {"executive-default", "Executive", {}, "na_executive_7.25x10.5in", "522 x 756"},
        {"legal-default", "Legal", {}, "na_legal_8.5x14in", "612 x 1008"},
    };
    // Queues from earlier cases stay on the server. Each case moves both the server default and
    // the user's default to its own new queue, so each print goes only to that queue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        const QString name = QString::fromLatin1(c.queue);
        ASSERT_TRUE(cups.addQueueWithPaper(name, QString::fromLatin1(c.paper)));
        ASSERT_TRUE(cups.run({QStringLiteral("lpadmin"), QStringLiteral("-d"), name}));
        // The user's own default, which the options the user saved before name, goes first.
        ASSERT_TRUE(cups.run({QStringLiteral("lpoptions"), QStringLiteral("-d"), name}));
        // Only the cases with a user choice save per-printer options. The others print on the
        // queue's own default paper.
        if (!c.userChoice.isEmpty()) {
            ASSERT_TRUE(
                cups.run(QStringList{QStringLiteral("lpoptions"), QStringLiteral("-p"), name} +
                         c.userChoice));
        }
        printSheet();
        // Reports are cumulative, so an empty list means no case up to this one was reported.
        EXPECT_TRUE(reports().empty());
        ASSERT_TRUE(cups.waitForOutput(name));
        // Both checks must hold: the PDF is laid out on the paper, and the job tells the printer
        // which paper it is.
        EXPECT_TRUE(pageSize(cups.output(name)).startsWith(QLatin1String(c.size)))
            << pageSize(cups.output(name)).toStdString();
        EXPECT_TRUE(cups.jobOptions(name).contains(QStringLiteral("media=") + c.media))
            << cups.jobOptions(name).toStdString();
    }
}

TEST_F(CupsPrintingTest, APrinterChosenByNameGetsTheSheet) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    ASSERT_TRUE(cups.addQueue(QStringLiteral("upstairs")));
    // Named "upstairs" while "sheets" stays the server default. The sheet must go to the named
    // printer and not to the default.
    PrinterDestination upstairs(queue, "upstairs");
    PdfSheetDevice upstairsDevice(upstairs);
    MealPlanPrintout toUpstairs(window.model, dialogs, dialogs, upstairsDevice);
    // Level 2 is chosen but not calculated, so Print goes ahead without a calculation first.
    window.chooseLevel(2);
    dialogs.answers = {Answer::Yes};
    toUpstairs.Print_Click();
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(cups.waitForOutput(QStringLiteral("upstairs")));
    EXPECT_FALSE(QFileInfo::exists(cups.output(QStringLiteral("sheets"))));

    // The listing shows both queues, and only "sheets" is flagged as the default.
    const std::vector<PrinterListing> listed = queue->printers();
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const PrinterListing& printer) {
        return printer.name == "sheets" && printer.isDefault;
    }));
}

TEST_F(CupsPrintingTest, AQueueRefusingJobsIsReportedOnceAndTheNextSheetPrints) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    ASSERT_TRUE(cups.run({QStringLiteral("cupsreject"), QStringLiteral("sheets")}));
    printSheet();
    ASSERT_EQ(reports().size(), 1U);
    expectAllAbout(reports(), "\"sheets\" is not accepting jobs");
    expectAllAbout(reports(), "Let it accept jobs again in the system's printer settings");
    // The refused job is not left waiting on the server.
    EXPECT_TRUE(cups.pendingJobs().isEmpty());

    ASSERT_TRUE(cups.run({QStringLiteral("cupsaccept"), QStringLiteral("sheets")}));
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    // The count is still one, which shows the second print added no report of its own.
    EXPECT_EQ(reports().size(), 1U);
    EXPECT_TRUE(cups.waitForOutput(QStringLiteral("sheets")));
}

// Each variable is tried in turn. The queue it names has Letter paper and the user's saved
// media=A5, so an A5 page (420 x 595) proves both that the variable chose the printer and that the
// user's options for that printer were applied.
TEST_F(CupsPrintingTest, TheDefaultIsThePrinterTheEnvironmentNamesWithTheUsersOwnOptions) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        SCOPED_TRACE(variable);
        const QString named = QStringLiteral("named-by-") + QString::fromLatin1(variable).toLower();
        ASSERT_TRUE(cups.addQueueWithPaper(named, QStringLiteral("Letter")));
        // The user's own options for it, saved as lpoptions saves them.
        ASSERT_TRUE(cups.run({QStringLiteral("lpoptions"), QStringLiteral("-p"), named,
                              QStringLiteral("-o"), QStringLiteral("media=A5")}));
        qputenv(variable, named.toLocal8Bit());
        printSheet();
        // Unset straight after printing, so the next variable and later tests do not see it.
        qunsetenv(variable);
        EXPECT_TRUE(reports().empty()) << reports().front();
        ASSERT_TRUE(cups.waitForOutput(named));
        EXPECT_TRUE(pageSize(cups.output(named)).startsWith(QLatin1String("420 x 595")))
            << "with the user's paper: " << pageSize(cups.output(named)).toStdString();
        EXPECT_FALSE(QFileInfo::exists(cups.output(QStringLiteral("sheets"))));
    }
}

TEST_F(CupsPrintingTest, WithoutADefaultPrinterNothingGoesToAnyQueue) {
    ASSERT_TRUE(cups.addQueue(QStringLiteral("fax")));
    ASSERT_TRUE(cups.addQueue(QStringLiteral("sheets")));
    printSheet();
    // The count is one report per printer step, the same 21 that a printer failing every step
    // gives in PrintoutTest: 17 steps plus 4 meals.
    EXPECT_EQ(reports().size(), 21U) << "one report per printer step";
    expectAllAbout(reports(), "No default printer is set");
    expectAllAbout(reports(), "save the sheet as PDF");
    EXPECT_TRUE(cups.pendingJobs().isEmpty());
    QString completed;
    // lpstat lists completed jobs into the string. Its result is not checked, because only empty
    // output matters here.
    cups.run({QStringLiteral("lpstat"), QStringLiteral("-W"), QStringLiteral("completed"),
              QStringLiteral("-o")},
             &completed);
    EXPECT_TRUE(completed.isEmpty()) << completed.toStdString();
}

TEST_F(CupsPrintingTest, NoPrinterAtAllSaysSoAndOffersThePdf) {
    printSheet();
    EXPECT_EQ(reports().size(), 21U);
    expectAllAbout(reports(), "No printer is installed");
    expectAllAbout(reports(), "save the sheet as PDF");
}

TEST_F(CupsPrintingTest, AStoppedPrintServiceIsReportedAsSuch) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    cups.stop();
    printSheet();
    EXPECT_EQ(reports().size(), 21U);
    expectAllAbout(reports(), "The print service has stopped or is not running");
}

TEST_F(CupsPrintingTest, AStuckPrintServiceIsReportedWithinSecondsAndTheWindowsKeepPainting) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    // From here until the hook thaws it, the service takes requests but does not answer them.
    cups.freeze();
    // Something the event loop runs meanwhile, as the windows' painting is.
    int ticks = 0;
    QTimer ticker;
    // Counts ticks of a 50 ms timer. The tick count only grows while the event loop runs during
    // printing.
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    // The lambda captures nothing and can still reach cups because it is a static member.
    dialogs.whileOpen = [](const Message& message) {
        if (message.caption == kErrorCaption) {
            // The thaw comes at the first error box, so only the first report is sure to be about
            // the service not answering. Later steps may then succeed.
            cups.thaw(); // the service recovers while the report is open
        }
    };
    QElapsedTimer took;
    took.start();
    printSheet();
    // Whole seconds, truncated.
    const qint64 seconds = took.elapsed() / 1000;
    ASSERT_FALSE(reports().empty());
    expectAllAbout({reports().front()}, "The print service does not answer");
    EXPECT_LE(seconds, 30) << "reported within seconds, not hung";
    // At 50 ms a tick, 40 ticks means the loop ran for at least about two seconds while printing
    // waited.
    EXPECT_GE(ticks, 40) << "the event loop kept running while the service did not answer";
}

TEST_F(CupsPrintingTest, ASheetWaitingForAPrinterThatCannotBeReachedIsToldOnce) {
    ASSERT_TRUE(cups.addUnreachableQueue(QStringLiteral("faraway")));
    ASSERT_TRUE(
        cups.run({QStringLiteral("lpadmin"), QStringLiteral("-d"), QStringLiteral("faraway")}));
    printSheet();
    EXPECT_TRUE(reports().empty()) << "the print system took the sheet";
    // Waits up to 12 seconds, letting the event loop run, for the destination to report that the
    // job waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.empty(); }, 12000))
        << "no word that the sheet waits";
    EXPECT_EQ(notices.front().first, "faraway");
    EXPECT_FALSE(notices.front().second.empty());
    // A further 1.5 seconds with the loop running must bring no second notice for the same job.
    QTest::qWait(1500);
    EXPECT_EQ(notices.size(), 1U) << "told once";
}

TEST_F(CupsPrintingTest, APrinterThatPrintsGivesNoWordOfWaiting) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    printSheet();
    ASSERT_TRUE(cups.waitForOutput(QStringLiteral("sheets")));
    // Past the moment a job still printing would count as waiting.
    QTest::qWait(8000);
    // notices.front() is streamed only on failure, which here means only when a notice exists.
    EXPECT_TRUE(notices.empty()) << notices.front().second;
}

TEST_F(CupsPrintingTest, TheSheetPrintsWhateverTmpdirSaysAndLeavesNoFileThere) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    QTemporaryDir readOnly;
    ASSERT_TRUE(readOnly.isValid());
    // Owner read and execute only, so nothing can be written into this directory while printing.
    QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray before = qgetenv("TMPDIR");
    for (const QString& tmpdir : {QStringLiteral("/nonexistent/corvanta-tmp"), readOnly.path()}) {
        SCOPED_TRACE(tmpdir.toStdString());
        qputenv("TMPDIR", tmpdir.toLocal8Bit());
        // Removes the last iteration's output so that waitForOutput waits for this iteration's
        // sheet.
        QFile::remove(cups.output(QStringLiteral("sheets")));
        printSheet();
        EXPECT_TRUE(reports().empty()) << reports().front();
        EXPECT_TRUE(cups.waitForOutput(QStringLiteral("sheets")));
    }
    qputenv("TMPDIR", before);
    // The read-only directory must be left empty by the prints.
    EXPECT_TRUE(QDir(readOnly.path()).isEmpty());
    // Write permission is given back so that QTemporaryDir can remove the directory when the test
    // ends.
    QFile::setPermissions(readOnly.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(CupsPrintingTest, TheServiceStoppingWhileAReportIsOpenIsReportedAtTheEnd) {
    ASSERT_TRUE(cups.addDefaultQueue(QStringLiteral("sheets")));
    window.chooseLevel(1);
    // An empty lunch bread box makes lunch unprintable and opens a report partway through the
    // sheet. The hook stops the service while that box is open.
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
    // The stopped service is reported once as the second report. No output reaches the queue.
    expectAllAbout({shown[1]}, "The print service has stopped or is not running");
    EXPECT_FALSE(QFileInfo::exists(cups.output(QStringLiteral("sheets"))));
}

} // namespace
} // namespace corvanta
