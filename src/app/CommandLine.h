#pragma once

#include <QString>
#include <QStringList>

namespace corvanta {

// What the command line asks of the program.
struct CommandLine {
    enum class Action {
        Windows, // no option of the program's own, or a plan to open: start the windows
        Help,    // --help: print the options
        Version, // --version: print the version
        Pdf,     // --level KCAL or --plan PLAN, --pdf FILE [--paper a4|letter]: write the sheet
                 // without windows
        Summary, // --level KCAL or --plan PLAN, --summary FILE.pdf|FILE.csv [--paper ...]
        Mistake, // anything else: say what is wrong
    };
    enum class Paper { Locale, A4, Letter };

    Action action = Action::Windows;
    int level = 0; // 1..10, for the sheet of a built-in plan
    // The plan file to open in the windows, or whose sheet to write; empty for none.
    QString planPath;
    QString pdfPath;
    // The summary's file, ending in .pdf or .csv.
    QString summaryPath;
    Paper paper = Paper::Locale;
    // What is wrong and what would be right, for a mistake; the options, for help.
    QString text;
};

// Reads the arguments (the program's name first), once Qt has taken its own options for the
// windows (-platform, -style, -nograb, -geometry, ...) out of them: anything else is a mistake.
CommandLine readCommandLine(const QStringList& arguments);

// The exit statuses of the command line: a mistake in the arguments, and a sheet that could not
// be written.
inline constexpr int kArgumentMistake = 2;
inline constexpr int kNotWritten = 1;

} // namespace corvanta
