/*
 * Checks that QtDialogs shows each Message as a real modal Qt message box and turns the pressed
 * button back into an Answer, and that QtProgram reports the test executable's name and version.
 * Because show blocks until its modal box closes, each test first arms a queued Escape press or a
 * queued answer, then calls show. When the answer is armed, its callback also copies what the box
 * displayed into a SeenBox, and the test checks that record afterwards. The checks also cover
 * sizing: the box must fit on the screen and show all of its text.
 */
#include "windows/QtDialogs.h"

#include "core/Failure.h"
#include "handlers/ErrorReport.h"
#include "support/AnswerNextBox.h"
#include "support/QtPrinters.h"
#include "windows/QtProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

// What a message box displayed, copied out of the box just before it is answered.
struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
    // Whether the box shows its whole text: the label that holds it is wide and tall enough for
    // the text wrapped at its width, and the box stands within the screen.
    bool wholeTextShown = false;
};

// The box fails if it is wider or taller than the screen's available area. Otherwise the label
// whose text equals the box text must be visible, at least as wide as its minimum size hint, and
// at least as tall as the height it needs at its current width. If no label holds the text, the
// result is false.
bool showsWholeText(QMessageBox& box) {
    const QRect screen = box.screen()->availableGeometry();
    if (box.width() > screen.width() || box.height() > screen.height()) {
        return false;
    }
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            return label->isVisible() && label->minimumSizeHint().width() <= label->width() &&
                   label->heightForWidth(label->width()) <= label->height();
        }
    }
    return false;
}

// Answers the next modal message box with `answer`, after noting what it showed.
void answerNextBox(QMessageBox::StandardButton answer, SeenBox& seen) {
    test::answerNextBox(answer, [&seen](QMessageBox& box) {
        seen.text = box.text();
        seen.caption = box.windowTitle();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        // defaultButton gives a button widget; standardButton maps it back to the enum, or
        // NoButton when there is none.
        seen.defaultButton = box.standardButton(box.defaultButton());
        seen.modal = box.isModal();
        seen.wholeTextShown = showsWholeText(box);
        // Setting CORVANTA_SHOTS to a directory saves a screenshot of the box there. Files are
        // named by the numeric button flags, so boxes with the same buttons overwrite each other's
        // shots.
        if (const QString shot = qEnvironmentVariable("CORVANTA_SHOTS"); !shot.isEmpty()) {
            box.grab().save(shot + "/box-" + QString::number(box.standardButtons()) + ".png");
        }
    });
}

// Presses Escape in the next message box.
void escapeNextBox() {
    // A zero delay fires once an event loop runs, which is inside show's modal loop, so the box is
    // by then the active modal widget. If no modal widget is active, no key is pressed.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
}

TEST(QtDialogsTest, EscapeAnswersOkInAReportAndNoInAQuestion) {
    QtDialogs dialogs;
    escapeNextBox();
    EXPECT_EQ(dialogs.show({.text = "report",
                            .buttons = Buttons::OkCancel,
                            .icon = Icon::Exclamation,
                            .caption = "Error Message"}),
              Answer::Ok)
        << "only an explicit Cancel ends the program";
    escapeNextBox();
    EXPECT_EQ(dialogs.show({.text = "question", .buttons = Buttons::YesNo}), Answer::No);
    escapeNextBox();
    // This message gives no buttons, and Escape still answers Ok.
    EXPECT_EQ(dialogs.show({.text = "refusal"}), Answer::Ok);
}

TEST(QtDialogsTest, ShowsARealModalBoxWithTheApplicationTitleAndReturnsTheAnswer) {
    QtDialogs dialogs;
    SeenBox seen;
    answerNextBox(QMessageBox::No, seen);
    const Answer answer = dialogs.show(
        {.text = "Are you sure you want to EXIT the program", .buttons = Buttons::YesNo});
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(seen.text, "Are you sure you want to EXIT the program");
    // The message sets no caption, yet the box is titled Corvanta.
    EXPECT_EQ(seen.caption, "Corvanta");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    EXPECT_TRUE(seen.modal);
}

TEST(QtDialogsTest, TheErrorReportIsAnOkCancelBoxWithTheExactText) {
    QtDialogs dialogs;
    SeenBox seen;
    answerNextBox(QMessageBox::Ok, seen);
    QtProgram program;
    ErrorReport(dialogs, program, "Sub UCalcBtn_Click()", failure::notACount());

    EXPECT_EQ(seen.caption, "Error Message");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
    // Lines are separated by "\n\r", and the build field between the parentheses is empty.
    EXPECT_EQ(seen.text.toStdString(),
              "Error 1001 in Sub UCalcBtn_Click() (Line = 0)\n\r"
              "while running corvanta_windows_tests.exe v1.00(Build )\n\r"
              "Error = 'Not a number of servings from -32768 to 32767'\n\r"
              "Select 'OK' and the program will attempt to continue running.");
    EXPECT_TRUE(seen.wholeTextShown);
}

TEST(QtDialogsTest, EveryBoxShowsItsWholeTextHoweverLongItsLines) {
    const std::string advice =
        "Printer failure: The printer \"sheets\" is not accepting jobs, so the sheet was not "
        "printed. Let it accept jobs again in the system's printer settings, then print again.";
    struct Case {
        const char* what;
        Message message;
    };
    // The last case repeats the advice three times in one quoted line, so the label has to wrap it
    // to fit the screen.
    const Case cases[] = {
        {"a short question", {.text = "Are you sure you are ready to print this?"}},
        {"a report with a long advice",
         {.text = errorReportText(1003, "Sub Print_Click()", 0, "Corvanta", {1, 0, 0}, advice),
          .buttons = Buttons::OkCancel,
          .icon = Icon::Exclamation,
          .caption = "Error Message"}},
        {"a line longer than any screen is wide",
         {.text = "Error = '" + advice + " " + advice + " " + advice + "'"}},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeenBox seen;
        answerNextBox(QMessageBox::Ok, seen);
        dialogs.show(c.message);
        // The box must show the message text unchanged, with nothing trimmed or reflowed into the
        // string.
        EXPECT_EQ(seen.text.toStdString(), c.message.text) << "the text is kept exactly";
        EXPECT_TRUE(seen.wholeTextShown);
    }
}

TEST(QtProgramTest, ProgramIdentityIsTheExecutablesBaseNameAndTheProjectVersion) {
    QtProgram program;
    // The name comes without the ".exe" suffix, which the report text above adds itself.
    EXPECT_EQ(program.fileBaseName(), "corvanta_windows_tests");
    EXPECT_EQ(program.version().major, 1);
    EXPECT_EQ(program.version().minor, 0);
    EXPECT_EQ(program.version().revision, 0);
}

} // namespace
} // namespace corvanta
