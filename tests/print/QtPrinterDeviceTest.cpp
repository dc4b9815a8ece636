/*
 * Prints the meal sheet through QtPrinterDevice into a PDF. CopyingQueue stands in for the print
 * system: it names a printer and media, copies each submitted file aside, or throws a chosen
 * Failure. pdfLines reads the copy back with pdftotext on a fixed grid at the device's pitch and
 * strips the margin, so tests can compare columns character by character. The tests check column
 * alignment, paging, how a missing printer or refused job is reported, that an empty document
 * sends nothing, and how paperFor picks a page size from a media name.
 */
#include "print/QtPrinterDevice.h"

#include "core/Failure.h"
#include "planner/MemoryFieldModel.h"
#include "planner/Planner.h"
#include "print/MealPlanPrintout.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace corvanta {
namespace {

using test::ScriptedDialogs;

// The text of a PDF, laid out on a fixed grid so that runs of spaces survive.
QStringList pdfLines(const QString& pdf, double pitch, int* pages = nullptr) {
    // -fixed with the device's pitch puts each printed character into its own column, so alignment
    // shows as equal string positions.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-fixed"), QString::number(pitch), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Pages are counted by form feeds, plus one unless the text ends with a form feed: "a\fb" and
    // "a\fb\f" are both two pages.
    if (pages != nullptr) {
        *pages = static_cast<int>(text.count(QLatin1Char('\f'))) +
                 (text.endsWith(QLatin1Char('\f')) ? 0 : 1);
    }
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\f'));
        if (!line.trimmed().isEmpty()) {
            lines.append(line);
        }
    }
    // The page margin shows as leading columns; the header's "Date:" stands 8 columns in.
    const qsizetype margin =
        lines.isEmpty() ? 0 : lines.first().indexOf(QStringLiteral("Date:")) - 8;
    // If "Date:" is found at column 14, the margin is 6 and that many columns are dropped from
    // every line.
    for (QString& line : lines) {
        line.remove(0, margin);
    }
    return lines;
}

// A print queue that keeps a copy of each job's PDF, or fails as told.
class CopyingQueue : public PrintQueue {
public:
    explicit CopyingQueue(QString copyTo)
        : copyTo_(std::move(copyTo)) {}

    std::optional<Failure> noPrinter;
    std::optional<Failure> refusal;
    std::string media = "iso_a4_210x297mm";
    int lookups = 0;
    std::vector<std::string> submittedFiles;

    // Each lookup is counted so that tests can see how often the device asks for a printer. With
    // noPrinter set, every lookup throws.
    PrinterChoice defaultPrinter() override {
        ++lookups;
        if (noPrinter) {
            throw *noPrinter;
        }
        return {"sheets", media};
    }

    // The path is recorded before a refusal is thrown, so a test can check that a refused job's
    // file was removed.
    void submit(const PrinterChoice& printer, const std::string& pdfPath,
                const std::string& title) override {
        EXPECT_EQ(printer.name, "sheets");
        EXPECT_EQ(title, "Corvanta meal plan");
        submittedFiles.push_back(pdfPath);
        if (refusal) {
            throw *refusal;
        }
        // QFile::copy does not overwrite an existing file, so the earlier copy is removed first.
        QFile::remove(copyTo_);
        EXPECT_TRUE(QFile::copy(QString::fromStdString(pdfPath), copyTo_));
    }

private:
    QString copyTo_;
};

// Members are built in declaration order. dir must exist before queue takes a path in it, and
// model and dialogs must exist before planner.
class QtPrinterDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // pdftotext is required: without it no printed line could be checked.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            FAIL() << "pdftotext (poppler-utils) is needed to read the printed PDF";
        }
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    }

    void printSheet(PrinterDevice& device) {
        MealPlanPrintout printout(model, dialogs, dialogs, device);
        dialogs.answers = {Answer::Yes};
        printout.Print_Click();
        EXPECT_TRUE(dialogs.errorReports().empty());
    }

    // pdf is the same path that queue copies each job to.
    QTemporaryDir dir;
    QString pdf;
    CopyingQueue queue{dir.filePath(QStringLiteral("sheet.pdf"))};
    QtPrinterDevice device{queue};
    MemoryFieldModel model;
    ScriptedDialogs dialogs;
    Planner planner{model, dialogs, dialogs};
};

// Prints a level-1 calculated sheet on one page. Every row of blanks must start in the same
// column.
TEST_F(QtPrinterDeviceTest, PrintsTheSheetWithItsColumnsLinedUp) {
    model.selectOption(1);
    planner.OptBtn_Click(1);
    planner.UCalcBtn_Click();
    printSheet(device);

    if (const QString shots = qEnvironmentVariable("CORVANTA_SHOTS"); !shots.isEmpty()) {
        QFile::copy(pdf, shots + "/sheet.pdf");
    }
    int pages = 0;
    const QStringList lines = pdfLines(pdf, device.pitchPoints(), &pages);
    ASSERT_GE(lines.size(), 14) << lines.join('\n').toStdString();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(lines.at(0).trimmed(),
              "Date: _______________  Calories: 1235  Name: _______________________");
    QStringList titles;
    int blankColumn = -1;
    int servingLines = 0;
    for (const QString& line : lines) {
        const QString word = line.trimmed();
        if (word == "BREAKFAST" || word == "LUNCH" || word == "DINNER" || word == "SNACK") {
            titles.append(word);
        }
        // Every row of blanks, serving or notes, starts in one column.
        if (line.contains(QStringLiteral("________________")) && !line.contains("Date:")) {
            // The first row of blanks sets the column that every later row must match.
            const int column = static_cast<int>(line.indexOf(QLatin1Char('_')));
            if (blankColumn < 0) {
                blankColumn = column;
            }
            EXPECT_EQ(column, blankColumn) << line.toStdString();
            // Counts only serving rows: NOTES rows and continuation rows, which start with blanks,
            // are left out.
            servingLines += line.contains("NOTES") || word.startsWith('_') ? 0 : 1;
        }
    }
    EXPECT_EQ(titles, (QStringList{"BREAKFAST", "LUNCH", "DINNER", "SNACK"}));
    EXPECT_EQ(servingLines, 15);
    EXPECT_TRUE(lines.contains(QStringLiteral("     Bread ________________ ________________")))
        << lines.join('\n').toStdString();
}

// With 5 servings in every field, the sheet needs more than one page, and each group gets a
// continuation line of blanks.
TEST_F(QtPrinterDeviceTest, ALongSheetContinuesOnANewPageWithNothingLost) {
    model.selectOption(1);
    planner.OptBtn_Click(1);
    for (FoodGroup group : kFoodGroups) {
        for (MealSlot meal : kMeals) {
            model.setText(Field::user(meal, group), "5");
        }
    }
    printSheet(device);

    int pages = 0;
    const QStringList lines = pdfLines(pdf, device.pitchPoints(), &pages);
    EXPECT_GT(pages, 1);
    // The count is for the text after pdfLines has dropped blank lines and margins.
    EXPECT_EQ(lines.size(), 93) << "94 lines, less the empty top line";
    EXPECT_EQ(lines.filter(QStringLiteral("NOTES:")).size(), 4);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^ {11}_{16} _{16}$"))).size(), 40)
        << "every five-serving group keeps its continuation line";
}

// With no default printer, each device operation throws the printer failure. The failure comes
// from the lookup made for the document.
TEST_F(QtPrinterDeviceTest, WithoutAPrinterEveryOperationOfTheDocumentFailsForTheSameReason) {
    queue.noPrinter = failure::printer("No default printer is set.");
    for (const auto& operation : std::initializer_list<std::function<void()>>{
             [&] { device.setFontSize(13.8); }, [&] { device.printLine("x"); },
             [&] { device.print("x"); }, [&] { device.endDoc(); }}) {
        try {
            operation();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), failure::kPrinterNumber);
            EXPECT_EQ(failure.description(), "Printer failure: No default printer is set.");
        }
    }
    EXPECT_EQ(queue.lookups, 1) << "the print system is asked once per document";
    EXPECT_TRUE(queue.submittedFiles.empty());

    model.selectOption(1);
    planner.OptBtn_Click(1);
    MealPlanPrintout printout(model, dialogs, dialogs, device);
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    // A fresh printout is a new document and asks again, so lookups goes from 1 to 2. Each printer
    // step still reports on its own.
    EXPECT_EQ(dialogs.errorReports().size(), 21U) << "one report per printer step";
    EXPECT_EQ(queue.lookups, 2);
    EXPECT_TRUE(queue.submittedFiles.empty());
}

// A refused job is reported once, when the document ends. Its temporary PDF is removed either way.
TEST_F(QtPrinterDeviceTest, ARefusedJobIsReportedOnceAtTheEndAndLeavesNoFileBehind) {
    queue.refusal = failure::printer("The printer \"sheets\" is not accepting jobs.");
    model.selectOption(1);
    planner.OptBtn_Click(1);
    MealPlanPrintout printout(model, dialogs, dialogs, device);
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    const std::vector<std::string> reports = dialogs.errorReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("not accepting jobs"), std::string::npos);
    ASSERT_EQ(queue.submittedFiles.size(), 1U);
    // The device removes its temporary PDF even when submit throws.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(queue.submittedFiles[0])));

    // The next sheet goes out normally.
    queue.refusal.reset();
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    EXPECT_EQ(dialogs.errorReports().size(), 1U);
    ASSERT_EQ(queue.submittedFiles.size(), 2U);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(queue.submittedFiles[1])));
    // After a successful job only the queue's copy remains; the device's own temporary file is
    // gone.
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

// A document that sets a font but prints no text ends without submitting a job.
TEST_F(QtPrinterDeviceTest, ADocumentWithNothingPrintedSendsNoJob) {
    device.setFontSize(13.8);
    device.endDoc();
    EXPECT_TRUE(queue.submittedFiles.empty());
}

// paperFor maps both standard and short media names to a page size. An empty or unknown name falls
// back to the size usual for the system locale.
TEST(PaperTest, ThePrintersMediaNameChoosesThePaper) {
    struct Case {
        const char* media;
        QPageSize::PageSizeId paper;
    };
    const Case cases[] = {
        {"iso_a4_210x297mm", QPageSize::A4},       {"A4", QPageSize::A4},
        {"na_letter_8.5x11in", QPageSize::Letter}, {"Letter", QPageSize::Letter},
        {"na_legal_8.5x14in", QPageSize::Legal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media);
        EXPECT_EQ(paperFor(c.media).id(), c.paper);
    }
    // US imperial measurement means Letter; anything else means A4.
    const QPageSize::PageSizeId usual =
        QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                           : QPageSize::A4;
    EXPECT_EQ(paperFor("").id(), usual);
    EXPECT_EQ(paperFor("om_small-photo_100x150mm").id(), usual);
}

} // namespace
} // namespace corvanta
