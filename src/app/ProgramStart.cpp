#include "app/ProgramStart.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Languages.h"
#include "core/Translation.h"
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "handlers/Version.h"
#include "plans/PlanFile.h"
#include "printing/CupsPrintQueue.h"
#include "printing/MealPlanPrintout.h"
#include "printing/Paper.h"
#include "printing/PdfFileDestination.h"
#include "printing/PdfSheetDevice.h"
#include "printing/PrinterDestination.h"
#include "printing/SheetCommands.h"
#include "printing/Summary.h"
#include "windows/Announcement.h"
#include "windows/ApplicationIcon.h"
#include "windows/Colours.h"
#include "windows/Fonts.h"
#include "windows/KeyRepeatGuard.h"
#include "windows/PerMealView.h"
#include "windows/PrivateRuntimeDir.h"
#include "windows/QtDialogs.h"
#include "windows/QtProgram.h"
#include "windows/WholeFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace corvanta {
namespace {

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Corvanta"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kVersionString.data()));
}

void say(std::FILE* stream, const QString& text) {
    std::fputs(qPrintable(text), stream);
    if (!text.endsWith(QLatin1Char('\n'))) {
        std::fputc('\n', stream);
    }
}

// Whether the user named Qt's platform on the command line.
bool platformArgument(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
}

// Whether a window can be shown: Qt's platform is chosen (QT_QPA_PLATFORM or -platform), or a
// desktop session names its display.
bool haveDisplay(const QStringList& arguments) {
    if (platformArgument(arguments)) {
        return true;
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(QLatin1String("xcb"))) {
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }
    return !platform.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Standard output as the sheet's destination, for --pdf -: the whole PDF, once it is laid out.
class StandardOutput : public SheetDestination {
public:
    explicit StandardOutput(const QPageSize& paper)
        : paper_(paper) {}

    QPageSize paper() override { return paper_; }
    void deliver(const QByteArray& pdf) override {
        if (std::fwrite(pdf.constData(), 1, static_cast<std::size_t>(pdf.size()), stdout) !=
                static_cast<std::size_t>(pdf.size()) ||
            std::fflush(stdout) != 0) {
            throw failure::saving(fillIn(
                translate("Sheet", "The sheet could not be written to standard output (%1)."),
                {std::strerror(errno)}));
        }
    }

private:
    QPageSize paper_;
};

// The plan in that file; where it is not a plan, none, and standard error says why.
std::optional<DayPlan> readPlanOrSayWhy(const QString& path) {
    PlanReading reading = readPlanFile(path);
    if (!reading.plan) {
        say(stderr,
            QStringLiteral("Corvanta: %1").arg(cannotOpenPlanMessage(path, reading.problem)));
    }
    return std::move(reading.plan);
}

// The paper the command line asks for, or the locale's.
QPageSize paperOf(const CommandLine& command) {
    switch (command.paper) {
    case CommandLine::Paper::A4:
        return {QPageSize::A4};
    case CommandLine::Paper::Letter:
        return {QPageSize::Letter};
    case CommandLine::Paper::Locale:
        break;
    }
    return localePaper();
}

// The summary of a built-in plan or of a plan file, as PDF or CSV by the file's name, written
// whole. A plan file that is not a plan writes nothing.
int writeSummary(const CommandLine& command) {
    installFontSubstitutes();
    DayPlan plan;
    QString name;
    if (command.planPath.isEmpty()) {
        MemoryFieldModel grid;
        UnattendedDialogs unattended;
        QtProgram program;
        MealsHandlers planner(grid, unattended, program);
        grid.selectOption(command.level);
        planner.OptBtn_Click(command.level);
        plan = *planner.userPlan();
        name = builtInPlanName(command.level);
    } else {
        const std::optional<DayPlan> read = readPlanOrSayWhy(command.planPath);
        if (!read) {
            return kNotWritten;
        }
        plan = *read;
        name = QFileInfo(command.planPath).completeBaseName();
    }
    const SummaryContent summary =
        summaryOf(plan, plan.carbUnitGrams.value_or(PerMealView::localeUnitGrams()), name);
    const QString reason =
        writeWholeFile(command.summaryPath,
                       summaryBytes(summary, summaryFormat(command.summaryPath), paperOf(command)));
    if (!reason.isEmpty()) {
        say(stderr, QStringLiteral("Corvanta: %1")
                        .arg(summaryNotSavedMessage(command.summaryPath, reason)));
        return kNotWritten;
    }
    return 0;
}

// The sheet of a built-in plan or of a plan file, calculated as Calc does, written to a PDF
// file, or to standard output for "-". A plan file that is not a plan writes nothing.
int writeSheet(const CommandLine& sheet) {
    const bool toOutput = sheet.pdfPath == QLatin1String("-");
    if (toOutput && isatty(STDOUT_FILENO) != 0) {
        say(stderr, QCoreApplication::translate(
                        "ProgramStart",
                        "Corvanta: a PDF sheet is not for a terminal to show. Send it to a file "
                        "(--pdf sheet.pdf, or --pdf - > sheet.pdf) or to a program."));
        return kNotWritten;
    }
    installFontSubstitutes();

    MemoryFieldModel plan;
    UnattendedDialogs unattended;
    QtProgram program;
    MealsHandlers planner(plan, unattended, program);
    if (sheet.planPath.isEmpty()) {
        plan.selectOption(sheet.level);
        planner.OptBtn_Click(sheet.level);
        planner.UCalcBtn_Click();
    } else {
        const std::optional<DayPlan> read = readPlanOrSayWhy(sheet.planPath);
        if (!read) {
            return kNotWritten;
        }
        planner.openPlan(*read);
    }

    const QPageSize paper = paperOf(sheet);
    PdfFileDestination file(sheet.pdfPath, paper);
    StandardOutput output(paper);
    PdfSheetDevice device(toOutput ? static_cast<SheetDestination&>(output) : file);
    MealPlanPrintout(plan, unattended, program, device).printSheet();
    if (!unattended.failures.empty()) {
        say(stderr, QStringLiteral("Corvanta: %1")
                        .arg(QString::fromStdString(unattended.failures.front().description())));
        return kNotWritten;
    }
    return 0;
}

// On GNOME's Wayland session the windows go through X11 (XWayland) unless the user chose a
// platform: a Wayland client cannot place its windows, and GNOME's compositor opens them where
// it sees fit, the title screen and the planner not centred and the title screen often without
// the keyboard. KDE's compositor centres them itself, and other compositors keep them in front
// of the background as Wayland windows; there they stay native. QT_QPA_PLATFORM, or -platform,
// always wins.
void preferPlacedWindows(const QStringList& arguments) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || platformArgument(arguments)) {
        return;
    }
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive) &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

int showWindows(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nameTheProgram();
    installTranslations();
    // Qt has taken its own options: anything left is a mistake.
    const CommandLine left = readCommandLine(QCoreApplication::arguments());
    if (left.action != CommandLine::Action::Windows) {
        say(stderr, QStringLiteral("Corvanta: %1").arg(left.text));
        return kArgumentMistake;
    }
    // Lets Wayland and X11 shells match the windows to the desktop entry. The display name is
    // left to default to the application name: set explicitly, Qt would append it to every
    // window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvanta.Corvanta"));

    setApplicationIconSoon();
    installFontSubstitutes();
    installAccessibleRoles();
    // The windows' colours are laid out against a light window: keep one under a dark theme.
    QApplication::setPalette(lightPalette());

    KeyRepeatGuard oneSheetPerPress;
    app.installEventFilter(&oneSheetPerPress);

    QtDialogs dialogs;
    QtProgram program;
    auto printQueue = std::make_shared<CupsPrintQueue>();
    PrinterDestination defaultPrinter(printQueue, std::nullopt, showWaitingNotice);
    PdfSheetDevice printer(defaultPrinter);
    Application corvanta(dialogs, program, printer, printQueue);
    corvanta.openWhenShown(left.planPath);
    corvanta.start();
    QApplication::exec();
    return 0;
}

// What the command line asks when no window is to be shown: help, the version, a sheet, or word
// of a mistake or of the missing display. Qt takes its own options from the arguments first, on
// the platform that shows nothing, whatever the environment names: no display is needed.
int runWithoutWindows(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateRuntimeDir runtimeDir;
    const QGuiApplication app(argc, argv);
    nameTheProgram();
    installTranslations();
    const CommandLine command = readCommandLine(QCoreApplication::arguments());
    switch (command.action) {
    case CommandLine::Action::Help:
        say(stdout, command.text);
        return 0;
    case CommandLine::Action::Mistake:
        say(stderr, QStringLiteral("Corvanta: %1").arg(command.text));
        return kArgumentMistake;
    case CommandLine::Action::Version:
        say(stdout, QStringLiteral("Corvanta %1").arg(QString::fromUtf8(kVersionString.data())));
        return 0;
    case CommandLine::Action::Pdf:
        return writeSheet(command);
    case CommandLine::Action::Summary:
        return writeSummary(command);
    case CommandLine::Action::Windows:
        break;
    }
    say(stderr, QCoreApplication::translate(
                    "ProgramStart",
                    "Corvanta needs a graphical session (an X11 or Wayland desktop): start it "
                    "from your desktop, or on a virtual screen with xvfb-run Corvanta."));
    return 1;
}

} // namespace

int runProgram(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Help, the version, a sheet or a mistake start no window; Qt's one-dash options are passed
    // over here and taken by Qt later.
    if (readCommandLine(arguments).action == CommandLine::Action::Windows &&
        haveDisplay(arguments)) {
        preferPlacedWindows(arguments);
        return showWindows(argc, argv);
    }
    return runWithoutWindows(argc, argv);
}

} // namespace corvanta
