// The shell tests' main(): the GoogleTest run on Qt's offscreen platform, or, with
// --scenario NAME, one of the scenarios below that end the process, which ProgramEndTest runs in
// a child process.
#include "app/Application.h"
#include "printing/CupsPrintQueue.h"
#include "printing/PdfSheetDevice.h"
#include "printing/PrinterDestination.h"
#include "support/AnswerNextBox.h"
#include "windows/Announcement.h"
#include "windows/Fonts.h"
#include "windows/PrivateRuntimeDir.h"
#include "windows/QtDialogs.h"
#include "windows/QtProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Answers the next message box with `answer`, printing its caption and first line first.
void answerNextBox(QMessageBox::StandardButton answer) {
    // The caption and first line go to standard output and are flushed at once, so the process
    // reading this one sees them even when the answer then ends the process.
    corvanta::test::answerNextBox(answer, [](QMessageBox& box) {
        std::printf("box: %s\n%s\n", qPrintable(box.windowTitle()),
                    qPrintable(box.text().section(QLatin1Char('\n'), 0, 0)));
        std::fflush(stdout);
    });
}

// Builds the whole application on real Qt message boxes and the real program end, then makes one
// box appear and answers it ahead of time. A scenario whose answer ends the process never comes
// back here; one that does come back prints "handler returned" and gives 1, so the parent process
// can tell the two apart.
int runScenario(const char* name) {
    corvanta::QtDialogs dialogs;
    corvanta::QtProgram program;
    auto printQueue = std::make_shared<corvanta::CupsPrintQueue>();
    corvanta::PrinterDestination defaultPrinter(printQueue, std::nullopt);
    corvanta::PdfSheetDevice printer(defaultPrinter);
    corvanta::Application application(dialogs, program, printer, printQueue);
    corvanta::MealsWindow& window = application.meals();
    window.showForm();
    if (std::strcmp(name, "calc-then-cancel") == 0) {
        window.handlers().OptBtn_Click(1);
        // "x" where a count belongs; the box Calc then shows is answered with Cancel, the one
        // answer an error report ends the program on.
        window.findChild<QLineEdit*>(QStringLiteral("UAbreadTxtBx"))->setText(QStringLiteral("x"));
        answerNextBox(QMessageBox::Cancel);
        window.findChild<QPushButton*>(QStringLiteral("UCalcBtn"))->click();
    } else if (std::strcmp(name, "done-then-yes") == 0) {
        // Done's question, answered Yes.
        answerNextBox(QMessageBox::Yes);
        window.findChild<QPushButton*>(QStringLiteral("Done"))->click();
    } else {
        std::fprintf(stderr, "unknown scenario %s\n", name);
        return 2;
    }
    // Reached only when the handler returned instead of ending the process.
    std::puts("handler returned");
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Chooses Qt's offscreen platform unless the caller already named one, so every test and
    // scenario runs with no display; a caller's own choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Made before the QApplication, as it must be, and kept until main returns; a run with no
    // XDG_RUNTIME_DIR then gets a private folder instead of Qt's warning.
    const corvanta::PrivateRuntimeDir runtimeDir;
    // A scenario run takes exactly the form `--scenario NAME`; any other command line is a
    // GoogleTest run, whose flags InitGoogleTest takes out of argc and argv before QApplication
    // reads the rest.
    const bool scenario = argc == 3 && std::strcmp(argv[1], "--scenario") == 0;
    if (!scenario) {
        ::testing::InitGoogleTest(&argc, argv);
    }
    QApplication app(argc, argv);
    corvanta::installFontSubstitutes();
    corvanta::installAccessibleRoles();
    // A scenario's status comes from runScenario: 1 when its handler returned and 2 for an unknown
    // name.
    return scenario ? runScenario(argv[2]) : RUN_ALL_TESTS();
}
