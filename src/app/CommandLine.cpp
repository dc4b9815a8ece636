#include "app/CommandLine.h"

#include "core/ServingPlans.h"
#include "printing/Summary.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>

namespace corvanta {
namespace {

// Qt's own lines of the help, which Qt's catalogue of a language may lack: marked here, so that
// the program's catalogue translates them too.
[[maybe_unused]] constexpr std::array kQtHelpLines{
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

QString levelList() {
    QStringList levels;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        levels << QString::number(dailyTargetKcal(level));
    }
    return levels.join(QStringLiteral(", "));
}

QString allowedValues() {
    return QCoreApplication::translate("CommandLine",
                                       "Allowed: --level KCAL with KCAL one of %1, or --plan "
                                       "PLAN; --pdf FILE or --summary FILE.pdf|FILE.csv; --paper "
                                       "a4 or --paper letter; one plan file to open. Run "
                                       "Corvanta --help for more.")
        .arg(levelList());
}

CommandLine mistake(const QString& what) {
    CommandLine wrong;
    wrong.action = CommandLine::Action::Mistake;
    wrong.text = what + QLatin1Char('\n') + allowedValues();
    return wrong;
}

// The arguments without the one-dash words, which are Qt's: Qt took those it knows for the
// platform in use (-platform, -style, and under X11 -nograb, -display, -geometry, ...) before,
// and passes over the others (another platform's), each with the value that follows it. The
// program's own options are written with two dashes; -h and -v are its short ones.
QStringList ownArguments(const QStringList& arguments) {
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool oneDashWord = i > 0 && argument.size() > 2 &&
                                 argument.startsWith(QLatin1Char('-')) &&
                                 !argument.startsWith(QLatin1String("--"));
        if (!oneDashWord) {
            own << argument;
            if (argument == QLatin1String("--")) {
                own << arguments.mid(i + 1);
                break;
            }
            continue;
        }
        if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
            ++i;
        }
    }
    return own;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Corvanta plans a day's meals in standard servings of food groups.\nWithout options "
        "it opens its windows; given a plan file (.corvanta), it opens that plan once the "
        "title screen is answered. With --level or --plan and --pdf it writes the printed "
        "sheet of a built-in plan or of a plan file to a PDF file, with no window and no "
        "display needed."));
    // Options are written with two dashes; one-dash words are Qt's, taken by Qt before.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption level(
        QStringLiteral("level"),
        QCoreApplication::translate("CommandLine", "The daily calorie level of the sheet: %1.")
            .arg(levelList()),
        QCoreApplication::translate("CommandLine", "KCAL"));
    const QCommandLineOption plan(
        QStringLiteral("plan"),
        QCoreApplication::translate("CommandLine",
                                    "The plan file (.corvanta) of the sheet, instead of a level."),
        QCoreApplication::translate("CommandLine", "PLAN"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "CommandLine", "Write that level's or plan's sheet, calculated as Calc does, to FILE "
                           "as PDF."),
        QCoreApplication::translate("CommandLine", "FILE"));
    const QCommandLineOption summary(
        QStringLiteral("summary"),
        QCoreApplication::translate(
            "CommandLine", "Write a summary of that level's or plan's figures per meal for a "
                           "dietitian or doctor to FILE: a one-page PDF for a name ending in .pdf, "
                           "a CSV table for one ending in .csv."),
        QCoreApplication::translate("CommandLine", "FILE"));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate(
            "CommandLine", "The paper of the sheet: a4 or letter. Without it, the locale's paper."),
        QCoreApplication::translate("CommandLine", "PAPER"));
    for (const QCommandLineOption& option : {level, plan, pdf, summary, paper}) {
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "PLAN"),
        QCoreApplication::translate("CommandLine", "A plan file to open in the planner window."),
        QStringLiteral("[%1]").arg(QCoreApplication::translate("CommandLine", "PLAN")));
    if (!parser.parse(ownArguments(arguments))) {
        return mistake(parser.errorText());
    }
    for (const QCommandLineOption& option : {level, plan, pdf, summary, paper}) {
        if (parser.values(option).size() > 1) {
            return mistake(
                QCoreApplication::translate("CommandLine", "--%1 is given more than once.")
                    .arg(option.names().constFirst()));
        }
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1 || (!positional.isEmpty() && parser.isSet(plan))) {
        return mistake(QCoreApplication::translate("CommandLine", "Unexpected argument '%1': "
                                                                  "one plan opens at a time.")
                           .arg(positional.constLast()));
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        CommandLine helpText;
        helpText.action = CommandLine::Action::Help;
        helpText.text = parser.helpText();
        return helpText;
    }
    if (parser.isSet(version)) {
        CommandLine versionOnly;
        versionOnly.action = CommandLine::Action::Version;
        return versionOnly;
    }
    if (parser.isSet(level) && parser.isSet(plan)) {
        return mistake(QCoreApplication::translate(
            "CommandLine", "--level and --plan do not go together: a sheet is of a built-in "
                           "level or of a plan file."));
    }
    const QString planPath = parser.isSet(plan) ? parser.value(plan) : positional.value(0);
    if (parser.isSet(plan) && planPath.isEmpty()) {
        return mistake(
            QCoreApplication::translate("CommandLine", "--plan needs the name of the plan file."));
    }
    if (parser.isSet(pdf) && parser.isSet(summary)) {
        return mistake(QCoreApplication::translate(
            "CommandLine", "--pdf and --summary do not go together: one file is written at a "
                           "time."));
    }
    if (parser.isSet(summary)) {
        if (!parser.isSet(level) && !parser.isSet(plan)) {
            return mistake(QCoreApplication::translate(
                "CommandLine", "A summary needs --level KCAL or --plan PLAN."));
        }
        const QString file = parser.value(summary);
        if (summaryFormat(file) == SummaryFormat::Neither) {
            return mistake(QCoreApplication::translate(
                               "CommandLine", "'%1' is no summary file: its name ends in .pdf "
                                              "or .csv.")
                               .arg(file));
        }
    }
    if (!parser.isSet(pdf) && !parser.isSet(paper) && !parser.isSet(summary)) {
        if (parser.isSet(level)) {
            return mistake(QCoreApplication::translate(
                "CommandLine", "A sheet needs --pdf FILE with --level KCAL or --plan PLAN."));
        }
        // Nothing to write: the windows open, with the plan if one is named.
        CommandLine windows;
        windows.planPath = planPath;
        return windows;
    }
    if ((!parser.isSet(level) && !parser.isSet(plan)) ||
        (!parser.isSet(pdf) && !parser.isSet(summary))) {
        return mistake(QCoreApplication::translate(
            "CommandLine", "A sheet needs --pdf FILE with --level KCAL or --plan PLAN."));
    }
    if (!positional.isEmpty()) {
        return mistake(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(positional.constFirst()));
    }

    CommandLine sheet;
    sheet.action = parser.isSet(summary) ? CommandLine::Action::Summary : CommandLine::Action::Pdf;
    sheet.pdfPath = parser.value(pdf);
    sheet.summaryPath = parser.value(summary);
    sheet.planPath = planPath;
    if (parser.isSet(level)) {
        const QString kcal = parser.value(level);
        for (int candidate = kFirstLevel; candidate <= kLastLevel; ++candidate) {
            if (kcal == QString::number(dailyTargetKcal(candidate))) {
                sheet.level = candidate;
            }
        }
        if (sheet.level == 0) {
            return mistake(
                QCoreApplication::translate("CommandLine", "'%1' is not a calorie level.")
                    .arg(kcal));
        }
    }
    if (sheet.action == CommandLine::Action::Pdf && sheet.pdfPath.isEmpty()) {
        return mistake(QCoreApplication::translate("CommandLine",
                                                   "--pdf needs the name of the file to write."));
    }
    if (parser.isSet(paper)) {
        const QString name = parser.value(paper).toLower();
        if (name == QLatin1String("a4")) {
            sheet.paper = CommandLine::Paper::A4;
        } else if (name == QLatin1String("letter")) {
            sheet.paper = CommandLine::Paper::Letter;
        } else {
            return mistake(QCoreApplication::translate("CommandLine", "'%1' is not a paper.")
                               .arg(parser.value(paper)));
        }
    }
    return sheet;
}

} // namespace corvanta
