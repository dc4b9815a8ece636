#include "app/CommandLine.h"

#include "core/ServingPlans.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace corvanta {
namespace {

// Qt's own options for the windows: read by Qt, not listed in the help.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},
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
                                       "Allowed: --level KCAL with KCAL one of %1; --pdf FILE; "
                                       "--paper a4 or --paper letter. Run Corvanta --help for "
                                       "more.")
        .arg(levelList());
}

CommandLine mistake(const QString& what) {
    return {CommandLine::Action::Mistake,
            0,
            {},
            CommandLine::Paper::Locale,
            what + QLatin1Char('\n') + allowedValues()};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Corvanta plans a day's meals in standard servings of food groups.\nWithout options "
        "it opens its windows. With --level and --pdf it writes the printed sheet of a "
        "built-in plan to a PDF file, with no window and no display needed."));
    // Qt's options for the windows are written with one dash, like -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption level(
        QStringLiteral("level"),
        QCoreApplication::translate("CommandLine", "The daily calorie level of the sheet: %1.")
            .arg(levelList()),
        QStringLiteral("KCAL"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "CommandLine", "Write that level's sheet, calculated as Calc does, to FILE as PDF."),
        QStringLiteral("FILE"));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate(
            "CommandLine", "The paper of the sheet: a4 or letter. Without it, the locale's paper."),
        QStringLiteral("PAPER"));
    for (const QCommandLineOption& option : {level, pdf, paper}) {
        parser.addOption(option);
    }
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        return mistake(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        return {CommandLine::Action::Help, 0, {}, CommandLine::Paper::Locale, parser.helpText()};
    }
    if (parser.isSet(version)) {
        return {CommandLine::Action::Version, 0, {}, CommandLine::Paper::Locale, {}};
    }
    if (!parser.isSet(level) && !parser.isSet(pdf) && !parser.isSet(paper)) {
        return {};
    }
    if (!parser.isSet(level) || !parser.isSet(pdf)) {
        return mistake(QCoreApplication::translate(
            "CommandLine", "A sheet needs both --level KCAL and --pdf FILE."));
    }

    CommandLine sheet{
        CommandLine::Action::Pdf, 0, parser.value(pdf), CommandLine::Paper::Locale, {}};
    const QString kcal = parser.value(level);
    for (int candidate = kFirstLevel; candidate <= kLastLevel; ++candidate) {
        if (kcal == QString::number(dailyTargetKcal(candidate))) {
            sheet.level = candidate;
        }
    }
    if (sheet.level == 0) {
        return mistake(
            QCoreApplication::translate("CommandLine", "'%1' is not a calorie level.").arg(kcal));
    }
    if (sheet.pdfPath.isEmpty()) {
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
