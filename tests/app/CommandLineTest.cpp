/*
 * Tests the command line in two ways: readCommandLine is checked in this process against a table
 * of argument lists, and the built program (CORVANTA_PROGRAM) is run as a child process by
 * runCorvanta, with no display and a locale chosen per run. The child's exit status, standard
 * output and error, and the sheets and summaries it writes are checked; PDFs are read back through
 * pdfinfo and pdftotext. A finished run gives 0, a wrong command line kArgumentMistake and a plan
 * that cannot be opened or a file that cannot be written kNotWritten, and the last two leave
 * nothing written.
 */
#include "app/CommandLine.h"

#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvanta {
namespace {

// Each case holds the arguments after the program name and what readCommandLine must give. `level`
// is the level's place in the list 1200, 1400 … 3000, counted from 1: 1200 gives 1, 1800 gives 4
// and 3000 gives 10; 0 means no level. An empty `said` matches any text, since every text contains
// the empty string.
TEST(CommandLineTest, ReadsWhatIsAskedAndSaysWhatIsWrong) {
    using Action = CommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        int level;
        CommandLine::Paper paper;
        const char* said;      // a part of the text for help or a mistake
        const char* plan = ""; // the plan file to open or whose sheet to write
    };
    // The cases show that Qt's one-dash options reach the windows untouched, that "--level=1200"
    // reads as "--level 1200", that paper names are read in any case, that a bare argument is a
    // plan to open in the windows, and that 1700 and 1800.0 are no levels.
    const Case cases[] = {
        {{}, Action::Windows, 0, CommandLine::Paper::Locale, ""},
        {{"-platform", "xcb"}, Action::Windows, 0, CommandLine::Paper::Locale, ""},
        {{"-style", "fusion", "-reverse"}, Action::Windows, 0, CommandLine::Paper::Locale, ""},
        {{"--level", "1800", "--pdf", "a.pdf"}, Action::Pdf, 4, CommandLine::Paper::Locale, ""},
        {{"--pdf", "a.pdf", "--level", "3000", "--paper", "LETTER"},
         Action::Pdf,
         10,
         CommandLine::Paper::Letter,
         ""},
        {{"--level=1200", "--pdf=a.pdf", "--paper=a4"}, Action::Pdf, 1, CommandLine::Paper::A4, ""},
        {{"--help"}, Action::Help, 0, CommandLine::Paper::Locale, "--level <KCAL>"},
        {{"-h"}, Action::Help, 0, CommandLine::Paper::Locale, "--pdf <FILE>"},
        {{"--version"}, Action::Version, 0, CommandLine::Paper::Locale, ""},
        {{"--level", "1700", "--pdf", "a.pdf"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "'1700' is not a calorie level"},
        {{"--level", "1800.0", "--pdf", "a.pdf"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "is not a calorie level"},
        {{"--pdf", "a.pdf", "--level"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "Missing value after '--level'"},
        {{"--level", "1800"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "A sheet needs --pdf FILE with --level KCAL or --plan PLAN"},
        {{"--paper", "a4"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "A sheet needs --pdf FILE"},
        {{"--plan", "day.corvanta", "--pdf", "a.pdf"},
         Action::Pdf,
         0,
         CommandLine::Paper::Locale,
         "",
         "day.corvanta"},
        {{"--plan", "day.corvanta"},
         Action::Windows,
         0,
         CommandLine::Paper::Locale,
         "",
         "day.corvanta"},
        {{"lunch plan.corvanta"},
         Action::Windows,
         0,
         CommandLine::Paper::Locale,
         "",
         "lunch plan.corvanta"},
        {{"--plan", "day.corvanta", "--level", "1800", "--pdf", "a.pdf"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "--level and --plan do not go together"},
        {{"one.corvanta", "two.corvanta"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "Unexpected argument 'two.corvanta': one plan opens at a time"},
        {{"--plan", "one.corvanta", "two.corvanta"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "one plan opens at a time"},
        {{"--level", "1800", "--pdf", "a.pdf", "day.corvanta"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "Unexpected argument 'day.corvanta'"},
        {{"--plan", "", "--pdf", "a.pdf"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "--plan needs the name of the plan file"},
        {{"--level", "1800", "--pdf", "a.pdf", "--paper", "a5"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "'a5' is not a paper"},
        {{"--colour"}, Action::Mistake, 0, CommandLine::Paper::Locale, "Unknown option 'colour'"},
        {{"--level", "1800", "--level", "2000", "--pdf", "a.pdf"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "--level is given more than once"},
        {{"--level", "1800", "--pdf", "a.pdf", "--pdf", "b.pdf"},
         Action::Mistake,
         0,
         CommandLine::Paper::Locale,
         "--pdf is given more than once"},
        // One-dash words are Qt's, for a platform other than the one in use: passed over with
        // their values.
        {{"-nograb", "-display", ":9", "--version"},
         Action::Version,
         0,
         CommandLine::Paper::Locale,
         ""},
        {{"-geometry", "640x480+10+10", "-name", "planner", "-title", "Plan", "-visual", "24"},
         Action::Windows,
         0,
         CommandLine::Paper::Locale,
         ""},
    };
    // The trace names the argument list, so a failing expectation says which case it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The program's name goes first, as in a real argument list; readCommandLine passes over
        // it.
        const CommandLine read =
            readCommandLine(QStringList{QStringLiteral("Corvanta")} + c.arguments);
        EXPECT_EQ(read.action, c.action);
        EXPECT_EQ(read.level, c.level);
        EXPECT_EQ(read.paper, c.paper);
        // A case with no plan expects an empty planPath.
        EXPECT_EQ(read.planPath, QLatin1String(c.plan));
        EXPECT_TRUE(read.text.contains(QLatin1String(c.said))) << read.text.toStdString();
        // Every mistake, whatever its kind, lists all ten allowed levels.
        if (c.action == Action::Mistake) {
            EXPECT_TRUE(read.text.contains(
                QStringLiteral("1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000")))
                << "the allowed values are listed";
        }
    }
}

// The real program, run as a user runs it from a terminal with no display.
struct ProgramRun {
    // Stays -1 when the program did not finish in time or did not exit normally, so it can match
    // neither 0 nor either mistake status.
    int status = -1;
    QString out;
    QString err;
};

// `shellFirst`: shell commands run before the program, in the shell that then becomes it.
ProgramRun runCorvanta(const QStringList& arguments, const QString& locale,
                       const QString& language = QString(),
                       const std::function<void(QProcessEnvironment&)>& adjust = {},
                       const QString& shellFirst = QString()) {
    // Starts from this process's environment and strips what would give a display (DISPLAY,
    // WAYLAND_DISPLAY, QT_QPA_PLATFORM) and what would outrank LANG (LC_ALL, LC_PAPER, LANGUAGE),
    // so LANG alone picks the language and the paper unless `language` is given.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_PAPER", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), locale);
    if (!language.isEmpty()) {
        environment.insert(QStringLiteral("LANGUAGE"), language);
    }
    // As a desktop session gives it: Qt warns without one.
    static const QTemporaryDir runtime;
    // The static folder is shared by every run of this test process and removed when the process
    // exits.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Runs last, so it may override or remove anything set above, as the no-display test removes
    // XDG_RUNTIME_DIR.
    if (adjust) {
        adjust(environment);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    // With `shellFirst`, bash runs those commands and then `exec "$0" "$@"`, where $0 is the
    // program's path and $@ the arguments after it; the program replaces the shell and inherits
    // what the commands set, such as a ulimit or an ignored signal.
    if (shellFirst.isEmpty()) {
        program.start(QStringLiteral(CORVANTA_PROGRAM), arguments);
    } else {
        program.start(QStringLiteral("/bin/bash"),
                      QStringList{QStringLiteral("-c"),
                                  shellFirst + QStringLiteral("; exec \"$0\" \"$@\""),
                                  QStringLiteral(CORVANTA_PROGRAM)} +
                          arguments);
    }
    ProgramRun run;
    // After 60 s without an end the run gives status -1 and no output; QProcess's destructor kills
    // the program still running.
    if (!program.waitForFinished(60000)) {
        return run;
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// The empty text when pdfinfo cannot run or does not finish in 30 s, which fails every check made
// on it.
QString pdfInfo(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

// `-layout` keeps a line's columns on one line, so a pattern such as "Calories: 1795 +Name:" can
// match across the spaces between them; "-" sends the text to standard output.
QString pdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Without --paper the locale picks the paper: en_US gives US Letter, 612 × 792 points, and de_DE
// gives A4, 595 × 842; --paper overrides the locale in both directions.
TEST(CommandLineProgramTest, WritesTheSheetOfALevelWithoutAnyDisplay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* locale;
        QStringList paper;
        const char* size;
    };
    const Case cases[] = {
        {"en_US.UTF-8", {}, "612 x 792"},
        {"de_DE.UTF-8", {}, "595 x 842"},
        {"en_US.UTF-8", {"--paper", "a4"}, "595 x 842"},
        {"de_DE.UTF-8", {"--paper", "letter"}, "612 x 792"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.paper.join(' ').toStdString());
        // The same path serves each case and is removed first, so a file from an earlier case
        // cannot pass for this one.
        const QString pdf = dir.filePath(QStringLiteral("meal-plan-1800kcal.pdf"));
        QFile::remove(pdf);
        const ProgramRun run =
            runCorvanta(QStringList{QStringLiteral("--level"), QStringLiteral("1800"),
                                    QStringLiteral("--pdf"), pdf} +
                            c.paper,
                        QString::fromLatin1(c.locale));
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // A run that succeeds says nothing at all on standard error, not even a Qt warning.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(pdfInfo(pdf).contains(QLatin1String(c.size))) << pdfInfo(pdf).toStdString();
        const QString text = pdfText(pdf);
        // The sheet carries 1795, the calories of level 1800's plan as Calc works them out, not
        // the level itself.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Calories: 1795 +Name:"))))
            << "the calories as after Calc: " << text.toStdString();
        // NOTES: appears four times on the sheet.
        EXPECT_EQ(text.count(QStringLiteral("NOTES:")), 4);
    }
}

TEST(CommandLineProgramTest, WritesTheSheetOfAPlanFileAndNothingForAFileThatIsNoPlan) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&dir](const char* name, const QByteArray& contents) {
        return test::writeFile(dir.filePath(QLatin1String(name)), contents);
    };
    // 1800 kcal with lunch's bread raised to 3: Calc gives 1875.
    QByteArray lunch = R"({"format": "corvanta-meal-plan", "version": 1, "level": 1800,
        "servings": {)";
    // Each meal names only its counts that are not zero; the loop below adds every missing group
    // with 0, since the file written here names all ten groups for every meal.
    const char* meals[] = {
        R"("breakfast": {"bread": 2, "fruit": 2, "skim-milk": 1, "fat": 1)",
        R"("lunch": {"bread": 3, "lean-meat": 3, "vegetable": 1, "fruit": 1, "skim-milk": 1, "fat": 2)",
        R"("dinner": {"bread": 3, "lean-meat": 3, "vegetable": 2, "fruit": 1, "fat": 1)",
        R"("snack": {"bread": 1, "fruit": 1, "skim-milk": 1)",
    };
    const char* groups[] = {"bread", "lean-meat", "medium-fat-meat", "high-fat-meat", "vegetable",
                            "fruit", "skim-milk", "low-fat-milk",    "whole-milk",    "fat"};
    // Every meal but the last is followed by a comma; `meal == meals[3]` compares the pointers,
    // and only the last one closes without it, so the servings object stays valid JSON.
    for (const char* meal : meals) {
        QByteArray counts(meal);
        for (const char* group : groups) {
            if (!counts.contains(QByteArray("\"") + group + "\"")) {
                counts += QByteArray(", \"") + group + "\": 0";
            }
        }
        lunch += counts + (meal == meals[3] ? "}" : "},");
    }
    // Closes the servings object and the file's outer object.
    lunch += "}}";
    const QString plan = write("lunch.corvanta", lunch);
    const QString pdf = dir.filePath(QStringLiteral("lunch.pdf"));
    const ProgramRun run = runCorvanta({QStringLiteral("--plan"), plan, QStringLiteral("--pdf"),
                                        pdf, QStringLiteral("--paper"), QStringLiteral("a4")},
                                       QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Calories: 1875 +Name:"))))
        << text.toStdString();
    // "Bread" followed by three runs of underscores and the line's end: one blank for each of
    // lunch's three servings of bread.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Bread _+ _+ _+\\n"))))
        << "lunch has three lines of bread: " << text.toStdString();

    // The first half of a valid plan is cut JSON; it is refused together with a folder and a path
    // to no file.
    const QString broken = write("broken.corvanta", lunch.left(lunch.size() / 2));
    const QString stale = write("sheet.pdf", "an older sheet");
    for (const QString& bad : {broken, dir.path(), dir.filePath(QStringLiteral("none.corvanta"))}) {
        SCOPED_TRACE(bad.toStdString());
        const ProgramRun refused =
            runCorvanta({QStringLiteral("--plan"), bad, QStringLiteral("--pdf"), stale},
                        QStringLiteral("en_US.UTF-8"));
        EXPECT_EQ(refused.status, kNotWritten);
        // The message starts with the program's name and the plan's path, followed by the reason
        // it could not be opened.
        EXPECT_TRUE(refused.err.startsWith("Corvanta: The plan " + bad + " could not be opened: "))
            << refused.err.toStdString();
        QFile kept(stale);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The sheet written before is still there, byte for byte: a refused plan writes nothing.
        EXPECT_EQ(kept.readAll(), "an older sheet") << "nothing written";
    }
}

TEST(CommandLineProgramTest, WritesTheSummaryOfAPlanOrALevelAsCsvOrPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 1800 kcal with lunch's bread raised to 3, counted in portions of 10 g, with targets for
    // breakfast and lunch.
    const QString plan = dir.filePath(QStringLiteral("lunch.corvanta"));
    {
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "corvanta-meal-plan", "version": 1, "level": 1800,
            "name": "Lunch heavy", "saved": "2026-12-01T08:00:00+01:00",
            "carbohydrate-unit-grams": 10, "carbohydrate-targets": {"breakfast": 7, "lunch": 8},
            "servings": {
            "breakfast": {"bread": 2, "lean-meat": 0, "medium-fat-meat": 0, "high-fat-meat": 0,
                "vegetable": 0, "fruit": 2, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0,
                "fat": 1},
            "lunch": {"bread": 3, "lean-meat": 3, "medium-fat-meat": 0, "high-fat-meat": 0,
                "vegetable": 1, "fruit": 1, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0,
                "fat": 2},
            "dinner": {"bread": 3, "lean-meat": 3, "medium-fat-meat": 0, "high-fat-meat": 0,
                "vegetable": 2, "fruit": 1, "skim-milk": 0, "low-fat-milk": 0, "whole-milk": 0,
                "fat": 1},
            "snack": {"bread": 1, "lean-meat": 0, "medium-fat-meat": 0, "high-fat-meat": 0,
                "vegetable": 0, "fruit": 1, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0,
                "fat": 0}}})");
    }
    // Empty when the file is not there.
    auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString csv = dir.filePath(QStringLiteral("lunch.csv"));
    // The summary's form follows its file's extension: .csv gives the table below and .pdf a page,
    // while .txt is a mistake.
    ProgramRun run = runCorvanta({QStringLiteral("--plan"), plan, QStringLiteral("--summary"), csv},
                                 QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Worked out by hand from the per-serving table: lunch holds 3 bread (240 kcal, 45 g
    // carbohydrate, 9 g protein, 2.4 g fat), 3 lean meat (165, 0, 21, 9), a vegetable (25, 5, 2,
    // 0), a fruit (60, 15, 0, 0), a skim milk (90, 12, 8, 0.9) and 2 fat (90, 0, 0, 10): 670 kcal,
    // 77 g, 7.7 portions of 10 g shown as 7.5, 40 g protein and 22.3 g fat.
    EXPECT_EQ(contents(csv),
              "meal,bread,lean_meat,medium_fat_meat,high_fat_meat,vegetable,fruit,skim_milk,"
              "low_fat_milk,whole_milk,fat,kcal,carbohydrate_g,carbohydrate_units,"
              "carbohydrate_target_units,protein_g,fat_g\r\n"
              "breakfast,2,0,0,0,0,2,1,0,0,1,415,72,7,7,14,7.5\r\n"
              "lunch,3,3,0,0,1,1,1,0,0,2,670,77,7.5,8,40,22.3\r\n"
              "dinner,3,3,0,0,2,1,0,0,0,1,560,70,7,,34,16.4\r\n"
              "snack,1,0,0,0,0,1,1,0,0,0,230,42,4,,11,1.7\r\n"
              "day,9,6,0,0,3,5,3,0,0,4,1875,261,25.5,,99,47.9\r\n");

    const QString pdf = dir.filePath(QStringLiteral("lunch.pdf"));
    run = runCorvanta({QStringLiteral("--plan"), plan, QStringLiteral("--summary"), pdf},
                      QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The whole summary fits on one page.
    EXPECT_TRUE(pdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))))
        << "one page";
    const QString text = pdfText(pdf);
    // The plan's name and the day it was saved come from the file; the share of energy from
    // carbohydrate is taken from the day's 1875 kcal.
    for (const char* expected :
         {"Plan: Lunch heavy", "Date: 2026-12-01", "Daily calorie level: 1800 kcal",
          "Carbohydrate counted in portions of 10 g",
          "1875 kcal; 56 % of them from carbohydrate, 21 % from protein,"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
    }
    // Lunch's 7.5 units fall short of its target of 8, and the row says so.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Lunch +670 +77 +7.5 \\(below\\) +8 +40 +22.3"))))
        << text.toStdString();

    const QString level = dir.filePath(QStringLiteral("level.csv"));
    run = runCorvanta(
        {QStringLiteral("--level"), QStringLiteral("1800"), QStringLiteral("--summary"), level},
        QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // With --level the level's own plan is summarised; its day comes to 1795 kcal, the same figure
    // the sheet gives for 1800.
    EXPECT_TRUE(contents(level).contains(",1795,"))
        << "the built-in plan: " << contents(level).toStdString();

    // Mistakes write nothing and exit with 2; a plan file that is no plan with 1.
    const QString none = dir.filePath(QStringLiteral("none.csv"));
    // Mistakes: a summary that is neither .csv nor .pdf, --summary with --pdf, and --summary with
    // neither a plan nor a level; each exits with kArgumentMistake and none.csv is never made.
    for (const QStringList& arguments :
         {QStringList{"--level", "1800", "--summary", dir.filePath("summary.txt")},
          QStringList{"--level", "1800", "--summary", none, "--pdf", dir.filePath("a.pdf")},
          QStringList{"--summary", none}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(runCorvanta(arguments, QStringLiteral("en_US.UTF-8")).status, kArgumentMistake);
        EXPECT_FALSE(QFileInfo::exists(none));
    }
    // A folder given as the plan is refused with kNotWritten, and still no summary is written.
    run = runCorvanta({QStringLiteral("--plan"), dir.path(), QStringLiteral("--summary"), none},
                      QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.status, kNotWritten);
    EXPECT_FALSE(QFileInfo::exists(none));
}

TEST(CommandLineProgramTest, NeedsNoDisplayWhateverTheEnvironmentSaysAndSaysNothingOnSuccess) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A desktop user's environment reached over ssh or from cron: a platform named, no display,
    // no runtime folder; and Qt's options for X11 on the command line.
    const QString empty = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(empty));
    // Each case names a platform but gives it no display and no runtime folder, and points TMPDIR
    // at an empty folder of its own, so anything the program leaves behind there shows.
    for (const char* platform : {"xcb", "wayland"}) {
        SCOPED_TRACE(platform);
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        const ProgramRun run = runCorvanta(
            {QStringLiteral("-nograb"), QStringLiteral("--level"), QStringLiteral("1800"),
             QStringLiteral("--pdf"), pdf},
            QStringLiteral("en_US.UTF-8"), {}, [&](QProcessEnvironment& environment) {
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(platform));
                environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
                environment.insert(QStringLiteral("TMPDIR"), empty);
            });
        // The run still succeeds, writes a whole sheet and says nothing on standard error, where a
        // Qt warning about the platform or the runtime folder would land.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err.toStdString(), "");
        EXPECT_TRUE(pdfText(pdf).contains(QLatin1String("NOTES:")));
        // Whatever the program makes under TMPDIR is gone once it exits.
        EXPECT_TRUE(QDir(empty).isEmpty()) << "nothing left in TMPDIR";
    }
}

TEST(CommandLineProgramTest, AMistakeExitsWithTwoAndWritesNothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // A level that is not allowed, an option with no value, a paper that is not allowed, an
    // unknown option, a repeated option, and --plan with --level.
    for (const QStringList& arguments :
         {QStringList{"--level", "1700", "--pdf", pdf}, QStringList{"--pdf", pdf, "--level"},
          QStringList{"--level", "1800", "--pdf", pdf, "--paper", "a3"}, QStringList{"--bogus"},
          QStringList{"--level", "1800", "--level", "1800", "--pdf", pdf},
          QStringList{"--plan", "day.corvanta", "--level", "1800", "--pdf", pdf}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = runCorvanta(arguments, QStringLiteral("en_US.UTF-8"));
        // Each mistake exits with kArgumentMistake, names the program first on standard error,
        // lists the allowed levels, prints nothing on standard output and writes no sheet.
        EXPECT_EQ(run.status, kArgumentMistake);
        EXPECT_TRUE(run.err.startsWith(QLatin1String("Corvanta: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("1200, 1400"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

TEST(CommandLineProgramTest, AFileThatCannotBeWrittenExitsWithOneAndLeavesNoPart) {
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The folder is made readable and enterable but not writable for its owner.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root may write into it anyway; then this case cannot fail and is left out, and only the path
    // under missing folders is tried.
    const bool root = QFileInfo(readOnly).isWritable(); // root writes anywhere
    QStringList unwritable{dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"))};
    if (!root) {
        unwritable << readOnly + QStringLiteral("/sheet.pdf");
    }
    for (const QString& pdf : unwritable) {
        SCOPED_TRACE(pdf.toStdString());
        const ProgramRun run = runCorvanta(
            {QStringLiteral("--level"), QStringLiteral("2000"), QStringLiteral("--pdf"), pdf},
            QStringLiteral("en_US.UTF-8"));
        EXPECT_EQ(run.status, kNotWritten);
        EXPECT_TRUE(run.err.contains(QStringLiteral("could not be written")))
            << run.err.toStdString();
        // The whole report is a single line on standard error.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << "one line";
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
    // No temporary file was left in the read-only folder either.
    EXPECT_TRUE(QDir(readOnly).isEmpty()) << "no part of a file left behind";
    // Write permission is given back, so QTemporaryDir can remove the folder when the test ends.
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A folder of the given size in memory, where root may make one; gone with the object.
class SmallDisk {
public:
    // Mounts a tmpfs of `size` on the temporary folder, only as root and only when mount succeeds;
    // otherwise mounted() stays false and path() is a plain folder.
    explicit SmallDisk(const QString& size) {
        if (::geteuid() == 0 && dir_.isValid() &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=") + size, QStringLiteral("tmpfs"),
                               dir_.path()}) == 0) {
            mounted_ = true;
        }
    }
    // Unmounts in the body, before the member QTemporaryDir is destroyed and removes the folder.
    ~SmallDisk() {
        if (mounted_) {
            QProcess::execute(QStringLiteral("umount"), {dir_.path()});
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST(CommandLineProgramTest, AFileIsWrittenWholeOrLeftAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SmallDisk full(QStringLiteral("12k"));
    // What stood there before: a few kilobytes, which on the small disk leave too little room.
    const QByteArray before = QByteArray("%PDF-1.4 the sheet of last week\n").repeated(150);
    struct Case {
        const char* what;
        QString folder;
        const char* shellFirst;
    };
    std::vector<Case> cases{
        {"a size limit the sheet exceeds", dir.path(), "trap '' XFSZ; ulimit -f 4"},
    };
    // The full disk needs root; without it, only the size limit is tried.
    if (full.mounted()) {
        cases.push_back({"a full disk", full.path(), ""});
    } else {
        std::cout << "[ NOTE     ] no small disk without root; the size limit stands for it\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = c.folder + QStringLiteral("/sheet.pdf");
        // Each case starts with the old sheet in place, written by the test itself and so not
        // under the size limit.
        test::writeFile(pdf, before);
        const ProgramRun run = runCorvanta(
            {QStringLiteral("--level"), QStringLiteral("1800"), QStringLiteral("--pdf"), pdf},
            QStringLiteral("en_US.UTF-8"), {}, {}, QString::fromLatin1(c.shellFirst));
        EXPECT_EQ(run.status, kNotWritten) << run.err.toStdString();
        // The reason follows in parentheses, such as the system's words for a full disk or a file
        // too large.
        EXPECT_TRUE(run.err.contains(QLatin1String("could not be written (")))
            << run.err.toStdString();
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), before) << "the old file stays as it was";
        old.close();
        // Hidden files are listed too, so a temporary file left beside the sheet would show here.
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("sheet.pdf")})
            << "no temporary file left";
    }
}

TEST(CommandLineProgramTest, OnlyARegularFileIsReplacedAndDashIsStandardOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // A named pipe that no one reads, readable and writable by its owner only.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A device, a pipe and a folder: each is refused with kNotWritten, and each is still there
    // afterwards and still not a regular file.
    for (const QString& target : {QStringLiteral("/dev/null"), pipe, folder}) {
        SCOPED_TRACE(target.toStdString());
        const QFileInfo before(target);
        const ProgramRun run = runCorvanta(
            {QStringLiteral("--level"), QStringLiteral("1800"), QStringLiteral("--pdf"), target},
            QStringLiteral("en_US.UTF-8"));
        EXPECT_EQ(run.status, kNotWritten);
        EXPECT_TRUE(run.err.contains(QLatin1String("could not be written")))
            << run.err.toStdString();
        const QFileInfo after(target);
        EXPECT_TRUE(after.exists());
        EXPECT_FALSE(after.isFile()) << "still what it was, not a regular file";
    }
    // Standard output, here a pipe to the test: the PDF itself.
    const ProgramRun run = runCorvanta({QStringLiteral("--level"), QStringLiteral("1800"),
                                        QStringLiteral("--pdf"), QStringLiteral("-")},
                                       QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QLatin1String("%PDF-"))) << run.out.left(20).toStdString();
    EXPECT_TRUE(run.out.trimmed().endsWith(QLatin1String("%%EOF")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));
}

TEST(CommandLineProgramTest, HelpVersionAndNoDisplaySayTheirPiece) {
    // Help goes to standard output and exits with 0.
    const ProgramRun help = runCorvanta({QStringLiteral("--help")}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("--level <KCAL>"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QLatin1String("--paper <PAPER>")));

    const ProgramRun version =
        runCorvanta({QStringLiteral("--version")}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(version.status, 0);
    // The version is a single line: the program's name and its version.
    EXPECT_EQ(version.out.trimmed(), "Corvanta 1.0.0");

    // No arguments asks for the windows, which need a display: exit status 1 and a single line on
    // standard error that points to xvfb-run.
    const ProgramRun windows = runCorvanta({}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(windows.status, 1);
    EXPECT_EQ(windows.err.count(QLatin1Char('\n')), 1) << windows.err.toStdString();
    EXPECT_TRUE(windows.err.contains(QLatin1String("needs a graphical session")));
    EXPECT_TRUE(windows.err.contains(QLatin1String("xvfb-run")));
}

TEST(CommandLineProgramTest, ASheetInFullWordsStillFitsItsPaper) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // Counts the runs of exactly 16 underscores, neither preceded nor followed by another, so a
    // blank that was split or joined to another changes the count.
    auto blanks = [](const QString& text) {
        return text.count(QRegularExpression(QStringLiteral("(?<!_)_{16}(?!_)")));
    };
    // Level 3000 has the most servings and so the most blanks; its English sheet is the count
    // every other language must match.
    const ProgramRun english = runCorvanta(
        {QStringLiteral("--level"), QStringLiteral("3000"), QStringLiteral("--pdf"), pdf},
        QStringLiteral("en_US.UTF-8"));
    ASSERT_EQ(english.status, 0);
    const qsizetype englishBlanks = blanks(pdfText(pdf));
    ASSERT_GT(englishBlanks, 40);
    const std::pair<const char*, const char*> languages[] = {{"es_MX.UTF-8", "es"},
                                                             {"es_ES.UTF-8", "es"},
                                                             {"pt_BR.UTF-8", "pt"},
                                                             {"fr_FR.UTF-8", "fr"},
                                                             {"fr_CA.UTF-8", "fr"}};
    for (const auto& [locale, language] : languages) {
        for (const char* paper : {"a4", "letter"}) {
            SCOPED_TRACE(std::string(locale) + " " + paper);
            const ProgramRun run = runCorvanta({QStringLiteral("--level"), QStringLiteral("3000"),
                                                QStringLiteral("--pdf"), pdf,
                                                QStringLiteral("--paper"), QLatin1String(paper)},
                                               QLatin1String(locale), QLatin1String(language));
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            // Longer words must not push a blank off its line or drop it.
            EXPECT_EQ(blanks(pdfText(pdf)), englishBlanks) << "every serving has its blank";
            // Every word lies within the page, the right margin included.
            QProcess boxes;
            // `-bbox` gives every word's box in points, in HTML, after each page's width.
            boxes.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
            boxes.waitForFinished(30000);
            const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
            // The first page's width; anything above 500 points is either A4 (595) or Letter
            // (612), so a width that failed to parse stops the case.
            const double width = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\""))
                                     .match(html)
                                     .captured(1)
                                     .toDouble();
            ASSERT_GT(width, 500);
            double rightmost = 0;
            // Takes the largest right edge of any word on any page.
            auto words = QRegularExpression(QStringLiteral("xMax=\"([0-9.]+)\"")).globalMatch(html);
            while (words.hasNext()) {
                rightmost = std::max(rightmost, words.next().captured(1).toDouble());
            }
            // That edge must lie more than 20 points inside the page's right edge.
            EXPECT_LT(rightmost, width - 20) << "the widest line ends inside the margin";
        }
    }
}

TEST(CommandLineProgramTest, SpeaksTheUsersLanguage) {
    const QString spanish = QStringLiteral("es_ES.UTF-8");
    // LANG sets the region and LANGUAGE the language of the words; the option names themselves
    // stay in English.
    const ProgramRun help = runCorvanta({QStringLiteral("--help")}, spanish, QStringLiteral("es"));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("planifica las comidas del día")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QLatin1String("--level <KCAL>")));

    const ProgramRun mistake =
        runCorvanta({QStringLiteral("--level"), QStringLiteral("1700"), QStringLiteral("--pdf"),
                     QStringLiteral("/tmp/never.pdf")},
                    spanish, QStringLiteral("es"));
    EXPECT_EQ(mistake.status, kArgumentMistake);
    // The mistake is worded in Spanish, with the value in «».
    EXPECT_TRUE(mistake.err.contains(QStringLiteral("«1700» no es un nivel de calorías")))
        << mistake.err.toStdString();

    // Each language's sheet and help, and each region's words over its language's, where the
    // region says otherwise.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
    struct Region {
        const char* locale;
        const char* language;
        const char* meal; // a meal's heading, as the region names it
        const char* bread;
        const char* calories;
        const char* help; // Qt's own line, in the program's catalogue
        char decimalMark; // of the summary's figures
    };
    // es_ES and es_MX share the language "es" yet name the meal and bread differently, as fr_FR
    // and fr_CA name their meal differently; level 1200 gives 1235 calories on every sheet.
    const Region regions[] = {
        {"es_ES.UTF-8", "es", "MERIENDA", "Farináceos", "Calorías: 1235",
         "Muestra la ayuda de las opciones de la línea de órdenes.", ','},
        {"es_MX.UTF-8", "es", "COLACIÓN", "Cereales y tubérculos", "Calorías: 1235",
         "Muestra la ayuda de las opciones de la línea de órdenes.", '.'},
        {"pt_BR.UTF-8", "pt", "LANCHE", "Cereais e tubérculos", "Calorias: 1235",
         "Mostra a ajuda das opções da linha de comando.", ','},
        {"fr_FR.UTF-8", "fr", "PETIT-DÉJEUNER", "Féculents", "Calories : 1235",
         "Affiche l’aide sur les options de la ligne de commande.", ','},
        {"fr_CA.UTF-8", "fr", "SOUPER", "Féculents", "Calories : 1235",
         "Affiche l’aide sur les options de la ligne de commande.", ','},
    };
    for (const Region& region : regions) {
        SCOPED_TRACE(region.locale);
        const QString locale = QString::fromLatin1(region.locale);
        const QString language = QString::fromLatin1(region.language);
        const ProgramRun sheet = runCorvanta(
            {QStringLiteral("--level"), QStringLiteral("1200"), QStringLiteral("--pdf"), pdf},
            locale, language);
        EXPECT_EQ(sheet.status, 0) << sheet.err.toStdString();
        const QString text = pdfText(pdf);
        for (const char* words : {region.meal, region.bread, region.calories}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n"
                                                                 << text.toStdString();
        }
        const ProgramRun regionHelp = runCorvanta({QStringLiteral("--help")}, locale, language);
        EXPECT_EQ(regionHelp.status, 0);
        EXPECT_TRUE(regionHelp.out.contains(QString::fromUtf8(region.help)))
            << regionHelp.out.toStdString();
        // Qt's own help lines are translated too, so its English "Displays" must not appear.
        EXPECT_FALSE(regionHelp.out.contains(QLatin1String("Displays"))) << "Qt's lines too";

        // The summary for the clinician writes its figures in the locale's notation.
        const QString summary = dir.filePath(QStringLiteral("resumen.pdf"));
        // The same level as a summary PDF, in the same region and language.
        ASSERT_EQ(runCorvanta({QStringLiteral("--level"), QStringLiteral("1200"),
                               QStringLiteral("--summary"), summary},
                              locale, language)
                      .status,
                  0);
        const QString figures = pdfText(summary);
        // Whether `mark` stands between two digits somewhere in the figures; the region's mark
        // must be found and the other mark never, so es_MX writes 7.5 where es_ES writes 7,5.
        auto written = [&figures](char mark) {
            return figures.contains(QRegularExpression(
                QStringLiteral("\\d") + QRegularExpression::escape(QString(QLatin1Char(mark))) +
                QStringLiteral("\\d")));
        };
        EXPECT_TRUE(written(region.decimalMark)) << figures.toStdString();
        EXPECT_FALSE(written(region.decimalMark == ',' ? '.' : ',')) << figures.toStdString();
    }
}

} // namespace
} // namespace corvanta
