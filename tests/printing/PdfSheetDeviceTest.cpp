/*
 * Tests PdfSheetDevice, which turns the printout's lines into a PDF and hands it to a
 * SheetDestination, together with the paper-name helpers paperFor, mediaFor and localePaper.
 * KeptDestination stands in for a printer: it counts paper lookups and deliveries, writes each
 * delivered PDF to a temporary file, or throws the Failure it was given. The tests read that file
 * back with pdftotext at the device's own pitch, so that printed columns become text columns, and
 * with pdfinfo to get the page size. The counters show that the paper is asked for once per
 * document and that a document with nothing printed is never delivered.
 */
#include "printing/PdfSheetDevice.h"

#include "core/Failure.h"
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "printing/MealPlanPrintout.h"
#include "printing/Paper.h"
#include "printing/SheetDestination.h"
#include "support/Files.h"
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
    // "-fixed" with the device's pitch makes each printed character take one text column, so
    // column positions in the PDF can be compared as string indices.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-fixed"), QString::number(pitch), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // pdftotext ends pages with form feeds. If the text ends in one, the count is the page count;
    // otherwise one more is added for the last page. For example, "a\fb" gives 1 + 1 = 2.
    if (pages != nullptr) {
        *pages = static_cast<int>(text.count(QLatin1Char('\f'))) +
                 (text.endsWith(QLatin1Char('\f')) ? 0 : 1);
    }
    QStringList lines;
    // Form feeds and blank lines are dropped, so the result is one list of lines across all pages.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\f'));
        if (!line.trimmed().isEmpty()) {
            lines.append(line);
        }
    }
    // The page margin shows as leading columns; the header's "Date:" stands 8 columns in.
    const qsizetype margin =
        lines.isEmpty() ? 0 : lines.first().indexOf(QStringLiteral("Date:")) - 8;
    for (QString& line : lines) {
        line.remove(0, margin);
    }
    return lines;
}

// A destination that writes each sheet to a file, or fails as told.
class KeptDestination : public SheetDestination {
public:
    explicit KeptDestination(QString path)
        : path_(std::move(path)) {}

    // When set, paper() throws this failure, as if there were no printer.
    std::optional<Failure> noPaper;
    // When set, deliver() throws this failure after counting the attempt, as if the queue had
    // refused the sheet.
    std::optional<Failure> refusal;
    QPageSize paperGiven{QPageSize::A4};
    // Both counters go up before any throw, so failed calls are counted too.
    int lookups = 0;
    int deliveries = 0;

    QPageSize paper() override {
        ++lookups;
        if (noPaper) {
            throw *noPaper;
        }
        return paperGiven;
    }

    void deliver(const QByteArray& pdf) override {
        ++deliveries;
        if (refusal) {
            throw *refusal;
        }
        // The file is written only when no refusal is set.
        test::writeFile(path_, pdf);
    }

private:
    QString path_;
};

class PdfSheetDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            // A fatal failure in SetUp skips the test body.
            FAIL() << "pdftotext (poppler-utils) is needed to read the printed PDF";
        }
        ASSERT_TRUE(dir.isValid());
        // The same path the destination writes to.
        pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    }

    // A new printout is built per call. The single Yes answers the "Print?" question, and the
    // sheet must print with no reports at all.
    void printSheet(PrinterDevice& device) {
        MealPlanPrintout printout(model, dialogs, dialogs, device);
        dialogs.answers = {Answer::Yes};
        printout.Print_Click();
        EXPECT_TRUE(dialogs.errorReports().empty());
    }

    QTemporaryDir dir;
    QString pdf;
    // Declared after dir, so dir already exists when this path is taken from it.
    KeptDestination destination{dir.filePath(QStringLiteral("sheet.pdf"))};
    PdfSheetDevice device{destination};
    MemoryFieldModel model;
    ScriptedDialogs dialogs;
    MealsHandlers planner{model, dialogs, dialogs};
};

TEST_F(PdfSheetDeviceTest, PrintsTheSheetWithItsColumnsLinedUp) {
    model.selectOption(1);
    planner.OptBtn_Click(1);
    planner.UCalcBtn_Click();
    printSheet(device);

    // Optional: when CORVANTA_SHOTS names a directory, a copy of the PDF is kept there.
    if (const QString shots = qEnvironmentVariable("CORVANTA_SHOTS"); !shots.isEmpty()) {
        QFile::copy(pdf, shots + "/sheet.pdf");
    }
    int pages = 0;
    const QStringList lines = pdfLines(pdf, device.pitchPoints(), &pages);
    // Fourteen lines is the size of a sheet with no servings, once the empty top line is dropped.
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
            const int column = static_cast<int>(line.indexOf(QLatin1Char('_')));
            if (blankColumn < 0) {
                blankColumn = column;
            }
            EXPECT_EQ(column, blankColumn) << line.toStdString();
            // Lines holding NOTES, and lines that start with underscores (continuation and second
            // notes lines), are not counted as serving lines.
            servingLines += line.contains("NOTES") || word.startsWith('_') ? 0 : 1;
        }
    }
    EXPECT_EQ(titles, (QStringList{"BREAKFAST", "LUNCH", "DINNER", "SNACK"}));
    EXPECT_EQ(servingLines, 15);
    EXPECT_TRUE(lines.contains(QStringLiteral("     Bread ________________ ________________")))
        << lines.join('\n').toStdString();
}

TEST_F(PdfSheetDeviceTest, ALongSheetContinuesOnANewPageWithNothingLost) {
    model.selectOption(1);
    planner.OptBtn_Click(1);
    for (FoodGroup group : kFoodGroups) {
        for (MealSlot meal : kMeals) {
            // Five servings everywhere forces a continuation line in every group and pushes the
            // sheet past one page.
            model.setText(Field::user(meal, group), "5");
        }
    }
    printSheet(device);

    int pages = 0;
    const QStringList lines = pdfLines(pdf, device.pitchPoints(), &pages);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(lines.size(), 93) << "94 lines, less the empty top line";
    EXPECT_EQ(lines.filter(QStringLiteral("NOTES:")).size(), 4);
    // Eleven spaces and then two blanks: the second line of a five-serving group, as in
    // PrintoutTest's fats line.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^ {11}_{16} _{16}$"))).size(), 40)
        << "every five-serving group keeps its continuation line";
}

// With no paper available, every document operation, even setting the font size, must throw the
// destination's failure with "Printer failure: " in front.
TEST_F(PdfSheetDeviceTest, WithoutAPrinterEveryOperationOfTheDocumentFailsForTheSameReason) {
    destination.noPaper = failure::printer("No default printer is set.");
    for (const auto& operation : std::initializer_list<std::function<void()>>{
             [&] { device.setFontSize(13.8); }, [&] { device.printLine("x"); },
             [&] { device.print("x"); }, [&] { device.endDoc(); }}) {
        try {
            operation();
            // Reached only when the operation did not throw.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), failure::kPrinterNumber);
            EXPECT_EQ(failure.description(), "Printer failure: No default printer is set.");
        }
    }
    // One lookup across all four operations, so the failure from the first lookup is reused for
    // the rest of that document.
    EXPECT_EQ(destination.lookups, 1) << "the destination is asked once per document";
    EXPECT_EQ(destination.deliveries, 0);

    model.selectOption(1);
    planner.OptBtn_Click(1);
    MealPlanPrintout printout(model, dialogs, dialogs, device);
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    EXPECT_EQ(dialogs.errorReports().size(), 21U) << "one report per printer step";
    // The second document asks for the paper again, so it is not stuck with the first document's
    // failure.
    EXPECT_EQ(destination.lookups, 2);
    EXPECT_EQ(destination.deliveries, 0);
}

TEST_F(PdfSheetDeviceTest, ARefusedSheetIsReportedOnceAtTheEndAndTheNextGoesOut) {
    destination.refusal = failure::printer("The printer \"sheets\" is not accepting jobs.");
    model.selectOption(1);
    planner.OptBtn_Click(1);
    MealPlanPrintout printout(model, dialogs, dialogs, device);
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    const std::vector<std::string> reports = dialogs.errorReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("not accepting jobs"), std::string::npos);
    // The refusal comes at delivery and is reported once, after the whole sheet has been laid out.
    EXPECT_EQ(destination.deliveries, 1);

    destination.refusal.reset();
    dialogs.answers = {Answer::Yes};
    printout.Print_Click();
    EXPECT_EQ(dialogs.errorReports().size(), 1U);
    // The next print delivers again and adds no report, so the earlier refusal did not carry over.
    EXPECT_EQ(destination.deliveries, 2);
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_F(PdfSheetDeviceTest, TheSheetIsLaidOutOnTheDestinationsPaper) {
    model.selectOption(4);
    planner.OptBtn_Click(4);
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        // The same fixture device is used for both papers, so each document takes the paper the
        // destination gives at that time.
        destination.paperGiven = QPageSize(paper);
        printSheet(device);
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains(paper == QPageSize::Letter ? QStringLiteral("612 x 792 pts")
                                                             : QStringLiteral("595 x 842 pts")))
            << info.toStdString();
    }
}

TEST_F(PdfSheetDeviceTest, ADocumentWithNothingPrintedSendsNoJob) {
    device.setFontSize(13.8);
    device.endDoc();
    // Setting a font and ending the document prints nothing, so no PDF is delivered.
    EXPECT_EQ(destination.deliveries, 0);
}

// Sets an environment variable for the scope of a test case, and puts it back.
class ScopedVariable {
public:
    // Records whether the variable was set, and its old value, before overwriting it.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , before_(qgetenv(name)) {
        qputenv(name, value);
    }
    // Puts back the old value, or unsets the variable if it was not set before, even when an
    // assertion leaves the test early.
    ~ScopedVariable() {
        if (had_) {
            qputenv(name_, before_);
        } else {
            qunsetenv(name_);
        }
    }
    // Not copyable, so the restore runs exactly once.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray before_;
};

TEST(PaperTest, ThePrintersMediaNameChoosesThePaper) {
    struct Case {
        const char* media;
        QPageSize::PageSizeId paper;
    };
    // Both the print system's long self-describing names and its short names must map to the same
    // paper.
    const Case cases[] = {
        {"iso_a4_210x297mm", QPageSize::A4},       {"A4", QPageSize::A4},
        {"na_letter_8.5x11in", QPageSize::Letter}, {"Letter", QPageSize::Letter},
        {"na_legal_8.5x14in", QPageSize::Legal},   {"iso_a5_148x210mm", QPageSize::A5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media);
        EXPECT_EQ(paperFor(c.media).id(), c.paper);
    }
    // A size of the printer's own is kept as it is.
    EXPECT_EQ(paperFor("om_small-photo_100x150mm").size(QPageSize::Millimeter), QSizeF(100, 150));
    // A name that says nothing known leaves the locale's paper.
    EXPECT_EQ(paperFor("").id(), localePaper().id());
    // A roll size is not one of the names paperFor knows, so the locale's paper is used.
    EXPECT_EQ(paperFor("roll_max_36x66.5in_x").id(), localePaper().id());
    // Round trips: the media name made for a paper must read back as that same paper.
    EXPECT_EQ(paperFor(mediaFor(QPageSize(QPageSize::Letter))).id(), QPageSize::Letter);
    EXPECT_EQ(paperFor(mediaFor(QPageSize(QPageSize::A4))).id(), QPageSize::A4);
}

TEST(PaperTest, TheLocalesPaperIsLetterWhereTheLocaleSaysSo) {
    struct Case {
        const char* locale;
        QPageSize::PageSizeId paper;
    };
    // Whether or not the machine has these locales installed.
    const Case cases[] = {
        {"en_US.UTF-8", QPageSize::Letter}, {"es_MX.UTF-8", QPageSize::Letter},
        {"en_CA.UTF-8", QPageSize::Letter}, {"de_DE.UTF-8", QPageSize::A4},
        {"es_ES.UTF-8", QPageSize::A4},     {"en_GB.UTF-8", QPageSize::A4},
        {"C.UTF-8", QPageSize::A4},
    };
    // LC_ALL is emptied and LANG is set to C.UTF-8, so LC_PAPER alone decides the paper in each
    // case.
    const ScopedVariable noLcAll("LC_ALL", "");
    const ScopedVariable noLang("LANG", "C.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Scoped to the iteration, so each case starts with LC_PAPER as it was before.
        const ScopedVariable paper("LC_PAPER", c.locale);
        EXPECT_EQ(localePaper().id(), c.paper);
    }
}

} // namespace
} // namespace corvanta
