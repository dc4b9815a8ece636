/*
 * Drives real modal QMessageBox windows through QtDialogs. Timers run inside each box's event loop
 * and answer or escape it. answerNextBox records what the box showed into a SeenBox before
 * answering: text, caption, icon, buttons, default button, modality and the visible text of the
 * named lines label. The tests check how Escape maps to an answer, the shape and exact wording of
 * the error report, and the program name and version that QtDialogs reports.
 */
#include "platform/QtDialogs.h"

#include "core/Failure.h"
#include "platform/ErrorReport.h"
#include "support/AnswerNextBox.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Records what one box showed, as read from the live QMessageBox just before it is answered.
struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
    QString visibleLines;
};

// Answers the next modal message box with `answer`, after noting what it showed.
void answerNextBox(QMessageBox::StandardButton answer, SeenBox& seen) {
    testing::answerNextBox(answer, [&seen](QMessageBox& box) {
        seen.text = box.text();
        seen.caption = box.windowTitle();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        seen.defaultButton = box.standardButton(box.defaultButton());
        seen.modal = box.isModal();
        // The report's lines label is looked up by object name. visibleLines stays empty when the
        // label is hidden, so only what was on screen is compared.
        if (auto* lines = box.findChild<QLabel*>("corvanta_msgbox_lines")) {
            seen.visibleLines = lines->isVisible() ? lines->text() : QString();
        }
        // When CORVANTA_SHOTS names a folder, each box is also saved as a picture there, named
        // after its button set.
        if (const QString shot = qEnvironmentVariable("CORVANTA_SHOTS"); !shot.isEmpty()) {
            box.grab().save(shot + "/box-" + QString::number(box.standardButtons()) + ".png");
        }
    });
}

// Presses Escape in the next message box.
void escapeNextBox() {
    // With a zero delay, the key press runs once the modal box's own event loop is spinning, which
    // is after show() has opened the box.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
}

// Escape gives the safe answer for each box: Ok for an Ok/Cancel report and No for a Yes/No
// question.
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
    EXPECT_EQ(seen.caption, "Corvanta");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // Yes is the default button in a Yes/No box, so Enter confirms.
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    EXPECT_TRUE(seen.modal);
}

TEST(QtDialogsTest, TheErrorReportIsAnOkCancelBoxWithTheExactText) {
    QtDialogs dialogs;
    SeenBox seen;
    answerNextBox(QMessageBox::Ok, seen);
    ErrorReport(dialogs, "Sub UCalcBtn_Click()", failure::notACount());

    EXPECT_EQ(seen.caption, "Error Message");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
    // The report text keeps its "\n\r" separators between lines.
    EXPECT_EQ(seen.text.toStdString(),
              "Error 1001 in Sub UCalcBtn_Click() (Line = 0)\n\r"
              "while running corvanta_platform_tests.exe v1.00(Build )\n\r"
              "Error = 'Not a number of servings from -32768 to 32767'\n\r"
              "Select 'OK' and the program will attempt to continue running.");
    // On screen the report reads as four lines, one break each.
    EXPECT_EQ(seen.visibleLines.split('\n').size(), 4);
    // On screen, each "\n\r" pair becomes a single line break.
    EXPECT_FALSE(seen.visibleLines.contains('\r'));
}

TEST(QtDialogsTest, ProgramIdentityIsTheExecutablesBaseNameAndTheProjectVersion) {
    QtDialogs dialogs;
    // The test executable's own name and the project's 1.0.0 version are what the dialogs report.
    EXPECT_EQ(dialogs.programBaseName(), "corvanta_platform_tests");
    EXPECT_EQ(dialogs.programVersion().major, 1);
    EXPECT_EQ(dialogs.programVersion().minor, 0);
    EXPECT_EQ(dialogs.programVersion().revision, 0);
}

} // namespace
} // namespace corvanta
