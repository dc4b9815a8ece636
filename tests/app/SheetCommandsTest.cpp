/*
 * Exercises the planner's Print button menu, its Ctrl+P and Ctrl+E shortcuts, and the per-meal
 * summary button against real Qt file, message and chooser dialogs. Message boxes are scripted,
 * and a recording printer and a fake print queue stand behind printing. The fixture points HOME at
 * a temporary folder, so suggested paths and written files land there, and restores HOME
 * afterwards. Most tests choose a level, arm a handler for the next modal dialog with onNextModal,
 * then press the keys that open that dialog. Written PDFs are read back through the pdftotext
 * tool.
 */
#include "printing/SheetCommands.h"

#include "app/Application.h"
#include "printing/PrinterChooser.h"
#include "support/AnswerNextBox.h"
#include "support/FakePrintQueue.h"
#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"
#include "windows/Announcement.h"
#include "windows/MealsWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace corvanta {
namespace {

// Runs pdftotext keeping the layout and writing to standard output. If the tool cannot run, the
// text comes back empty and the content checks fail.
QString pdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

class SheetCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // HOME must be replaced before the window looks up folders. Test mode is turned off so
        // QStandardPaths reports the real locations under this home, such as its Documents folder.
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(false);
        meals.showForm();
        QApplication::setActiveWindow(&meals);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&meals));
    }
    void TearDown() override { qputenv("HOME", homeBefore); }

    void chooseLevel(int index) {
        QTest::mouseClick(meals.findChild<QButtonGroup*>("OptBtn")->button(index), Qt::LeftButton);
    }
    void press(const QKeySequence& keys) { QTest::keySequence(&meals, keys); }

    // Member order sets initialisation order, so this records HOME before SetUp replaces it.
    QByteArray homeBefore = qgetenv("HOME");
    QTemporaryDir home;
    test::ScriptedDialogs dialogs;
    test::RecordingPrinter printer;
    std::shared_ptr<test::FakePrintQueue> queue = std::make_shared<test::FakePrintQueue>();
    // Declared after the dialogs, printer and queue, so they exist before the Application that is
    // given them is built.
    Application application{dialogs, dialogs, printer, queue};
    MealsWindow& meals = application.meals();
};

TEST_F(SheetCommandsTest, ThePrintButtonNamesTheShortcutsAndOffersThemInItsMenu) {
    auto* print = meals.findChild<QPushButton*>("Print");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), "Print") << "the button keeps its caption";
    EXPECT_TRUE(print->toolTip().contains("Ctrl+P"));
    EXPECT_TRUE(print->toolTip().contains("Ctrl+E"));
    // With ActionsContextMenu, a right-click lists the button's own actions; the loop below reads
    // their texts and shortcuts.
    EXPECT_EQ(print->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList offered;
    for (QAction* action : print->actions()) {
        offered << action->text() + " " + action->shortcut().toString();
    }
    // The ellipsis is a single character, so the expected strings must use it exactly.
    EXPECT_EQ(offered, (QStringList{"Print to… Ctrl+P", "Save as PDF… Ctrl+E"}));
}

TEST_F(SheetCommandsTest, BothRefuseAsPrintDoesBeforeALevelIsChosen) {
    for (const QKeySequence& keys :
         {QKeySequence(QStringLiteral("Ctrl+P")), QKeySequence(QStringLiteral("Ctrl+E"))}) {
        SCOPED_TRACE(keys.toString().toStdString());
        // Events are cleared for each key sequence, so each expectation covers only that press.
        dialogs.events.clear();
        press(keys);
        EXPECT_EQ(dialogs.events,
                  (std::vector<std::string>{"beep", "box: The boxes are EMPTY !!!"}));
    }
}

TEST_F(SheetCommandsTest, SaveAsPdfSuggestsTheLevelsNameInTheDocumentsFolderAndWritesTheSheet) {
    const QString documents = home.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    chooseLevel(4);
    QString suggested;
    // The handler records the dialog's first preselected file and accepts it unchanged, so the
    // suggested name is also the path written.
    test::onNextModal<QFileDialog>([&suggested](QFileDialog& dialog) {
        suggested = dialog.selectedFiles().value(0);
        static_cast<QDialog&>(dialog).accept();
    });
    press(QKeySequence(QStringLiteral("Ctrl+E")));
    // Level 4 gives the 1800 kcal name, placed in the Documents folder created under HOME above.
    EXPECT_EQ(suggested, documents + "/meal-plan-1800kcal.pdf");
    EXPECT_TRUE(dialogs.errorReports().empty());
    EXPECT_TRUE(dialogs.shown.empty()) << "no question: the file dialog was the question";
    const QString text = pdfText(suggested);
    EXPECT_TRUE(text.contains("BREAKFAST")) << text.toStdString();
    EXPECT_TRUE(queue->sheets.empty()) << "no printer involved";
    EXPECT_EQ(meals.announcement().lastAnnounced(), "The sheet was saved as " + suggested + ".")
        << "screen readers are told where it went";
}

TEST_F(SheetCommandsTest, TheSummaryButtonSavesTheUserPlansSummaryAsCsvOrPdf) {
    chooseLevel(4);
    // The summary button is found in the per-meal view returned by perMeal() once the toggle has
    // run.
    meals.togglePerMeal();
    auto* summary = meals.perMeal()->findChild<QPushButton*>("SummaryBtn");
    ASSERT_NE(summary, nullptr);
    // The suffix of the chosen name decides the format, CSV or PDF, and each save must be
    // announced with its path.
    for (const char* name : {"day.csv", "day.pdf"}) {
        SCOPED_TRACE(name);
        const QString path = home.filePath(QLatin1String(name));
        test::onNextModal<QFileDialog>([&path](QFileDialog& dialog) {
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept();
        });
        summary->click();
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(meals.announcement().lastAnnounced(), "The summary was saved as " + path + ".");
    }
    // A name typed without a suffix takes the suffix of the type chosen in the dialog.
    struct Typed {
        int type; // the dialog's file type: PDF, then CSV
        const char* saved;
    };
    // Type 0 is PDF and type 1 is CSV. Each name is given with its four-character suffix chopped
    // off, and the file must appear with the suffix of the chosen type.
    for (const Typed typed : {Typed{0, "for-doctor-a.pdf"}, Typed{1, "for-doctor-b.csv"}}) {
        SCOPED_TRACE(typed.saved);
        test::onNextModal<QFileDialog>([this, typed](QFileDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "SaveSummaryDialog");
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            types->setCurrentIndex(typed.type);
            // setCurrentIndex does not send textActivated, which Qt emits only for a user's
            // choice, so the signal is emitted by hand.
            emit types->textActivated(types->currentText()); // as a click on it does
            dialog.selectFile(home.filePath(QLatin1String(typed.saved).chopped(4)));
            static_cast<QDialog&>(dialog).accept();
        });
        summary->click();
        EXPECT_TRUE(QFileInfo::exists(home.filePath(QLatin1String(typed.saved))));
    }
    QFile csv(home.filePath("day.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The CSV ends its lines with CRLF. The row checked is the day line of the level-4 plan.
    EXPECT_TRUE(csv.readAll().contains("\r\nday,8,6,0,0,3,5,3,0,0,4,1795,")) << "the 1800 plan";
    EXPECT_TRUE(pdfText(home.filePath("day.pdf")).contains("Plan: Built-in plan, 1800 kcal"));

    // A box that holds no count: named, as Save names it, and nothing written.
    meals.findChild<QLineEdit*>("USfatTxtBx")->setText("?");
    dialogs.shown.clear();
    summary->click();
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text,
              "The summary was not made: the Fats box of Snack holds no number of servings.");
}

TEST_F(SheetCommandsTest, SavingOverAFileAsksFirst) {
    chooseLevel(1);
    const QString pdf = home.filePath(QStringLiteral("mine.pdf"));
    test::writeFile(pdf, "keep me");
    bool asked = false;
    // The overwrite question comes up while the file dialog is still open, so its handler is armed
    // from inside. Answering No leaves the file dialog open, and a timer rejects it after 200 ms
    // to end its modal loop.
    test::onNextModal<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(pdf);
        test::onNextModal<QMessageBox>([&asked](QMessageBox& question) {
            asked = true;
            question.button(QMessageBox::No)->click();
        });
        static_cast<QDialog&>(dialog).accept();
        QTimer::singleShot(200, &dialog, &QDialog::reject);
    });
    press(QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_TRUE(asked);
    QFile existing(pdf);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    // The file keeps its old content, so nothing was written after the No.
    EXPECT_EQ(existing.readAll(), "keep me");
}

TEST_F(SheetCommandsTest, AFileThatCannotBeWrittenSaysWhy) {
    chooseLevel(1);
    // The parent folders do not exist, so the write fails. One error report saying the file could
    // not be written must follow, with no file left and no "saved" announcement.
    const QString pdf = home.filePath(QStringLiteral("gone/folder/sheet.pdf"));
    test::onNextModal<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(pdf);
        static_cast<QDialog&>(dialog).accept();
    });
    press(QKeySequence(QStringLiteral("Ctrl+E")));
    const std::vector<std::string> reports = dialogs.errorReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("could not be written"), std::string::npos) << reports[0];
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(meals.announcement().lastAnnounced().contains("saved"))
        << "no word of a save that did not happen";
}

TEST_F(SheetCommandsTest, PrintToListsThePrintersAndPrintsOnTheOneChosenAsPrintDoes) {
    chooseLevel(2);
    QStringList listed;
    // The chooser's rows are read one by one. Row 0 starts selected, and row 1 is picked instead.
    test::onNextModal<PrinterChooser>([&listed](PrinterChooser& chooser) {
        auto* list = chooser.findChild<QListWidget*>("destinations");
        for (int row = 0; row < list->count(); ++row) {
            listed << list->item(row)->text();
        }
        EXPECT_EQ(list->currentRow(), 0) << "the default printer comes chosen";
        list->setCurrentRow(1);
        chooser.accept();
    });
    // A single Yes answers the print confirmation that follows the beep.
    dialogs.answers = {Answer::Yes};
    press(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(listed, (QStringList{"sheets (Kitchen printer), the default printer", "upstairs",
                                   "A PDF file…"}));
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"beep", "box: Are you sure you are ready to print this?"}));
    ASSERT_EQ(queue->sheets.size(), 1U);
    EXPECT_EQ(queue->sheets[0].printer.name, "upstairs");
    // The job goes to the chosen printer and carries its media name. The RecordingPrinter behind
    // the Print button stays unused.
    EXPECT_EQ(queue->sheets[0].printer.media, "iso_a4_210x297mm");
    EXPECT_TRUE(printer.operations.empty()) << "not the Print button's printer";
}

TEST_F(SheetCommandsTest, PrintToAPdfFileAsksForTheFileThenAsPrintDoes) {
    chooseLevel(3);
    const QString pdf = home.filePath(QStringLiteral("to-file.pdf"));
    test::onNextModal<PrinterChooser>([&](PrinterChooser& chooser) {
        auto* list = chooser.findChild<QListWidget*>("destinations");
        // The last row is the PDF file entry. Choosing it opens a file dialog, handled by the
        // nested handler armed before accept.
        list->setCurrentRow(list->count() - 1);
        test::onNextModal<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectFile(pdf);
            static_cast<QDialog&>(dialog).accept();
        });
        chooser.accept();
    });
    dialogs.answers = {Answer::Yes};
    press(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(pdfText(pdf).contains("SNACK"));
    EXPECT_TRUE(queue->sheets.empty());
}

TEST_F(SheetCommandsTest, WithThePrintServiceGoneTheChooserSaysWhyAndOffersTheFile) {
    // With the queue failing, the chooser shows the reason in its "unavailable" label and lists
    // only the PDF entry. Rejecting the chooser must leave no box shown.
    queue->failure = failure::printer("The print service cannot be reached.");
    chooseLevel(1);
    QString why;
    int rows = 0;
    test::onNextModal<PrinterChooser>([&](PrinterChooser& chooser) {
        why = chooser.findChild<QLabel*>("unavailable")->text();
        rows = chooser.findChild<QListWidget*>("destinations")->count();
        chooser.reject();
    });
    press(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(why.contains("cannot be reached")) << why.toStdString();
    EXPECT_EQ(rows, 1) << "only the PDF file";
    EXPECT_TRUE(dialogs.shown.empty()) << "cancelled: nothing asked, nothing printed";
}

TEST(SuggestedPdfNameTest, NamesTheLevelsCalories) {
    // Levels 1 and 10 give names with their calories; 0 gives the name without calories.
    EXPECT_EQ(suggestedPdfName(1), "meal-plan-1200kcal.pdf");
    EXPECT_EQ(suggestedPdfName(10), "meal-plan-3000kcal.pdf");
    EXPECT_EQ(suggestedPdfName(0), "meal-plan.pdf");
}

} // namespace
} // namespace corvanta
