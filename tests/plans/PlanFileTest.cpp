/*
 * Checks how planFromJson, planToJson and readPlanFile read and write a meal-plan file, using one
 * hand-written plan, kLunchPlan, and single edits of it made by withReplaced. Each reading returns
 * a PlanReading that holds either a plan or a problem text. It also holds, in others, the keys the
 * reader did not know, which planToJson can take back and write again. The tests cover a
 * well-formed plan, a round trip at both ends of the count range, and faulty texts and files that
 * must each be refused with a message naming the fault. They end with the documented example and
 * the sentence shown to the user when a plan cannot be opened.
 */
#include "plans/PlanFile.h"

#include "core/ServingPlans.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvanta {
namespace {

// The example of the format's documentation: 1800 kcal, with lunch's bread raised to 3.
const char* const kLunchPlan = R"({
  "format": "corvanta-meal-plan",
  "version": 1,
  "level": 1800,
  "name": "Lunch heavy",
  "saved": "2026-12-13T15:49:21+01:00",
  "servings": {
    "breakfast": {"bread": 2, "lean-meat": 0, "medium-fat-meat": 0, "high-fat-meat": 0,
                  "vegetable": 0, "fruit": 2, "skim-milk": 1, "low-fat-milk": 0,
                  "whole-milk": 0, "fat": 1},
    "lunch": {"bread": 3, "lean-meat": 3, "medium-fat-meat": 0, "high-fat-meat": 0,
              "vegetable": 1, "fruit": 1, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0,
              "fat": 2},
    "dinner": {"bread": 3, "lean-meat": 3, "medium-fat-meat": 0, "high-fat-meat": 0,
               "vegetable": 2, "fruit": 1, "skim-milk": 0, "low-fat-milk": 0, "whole-milk": 0,
               "fat": 1},
    "snack": {"bread": 1, "lean-meat": 0, "medium-fat-meat": 0, "high-fat-meat": 0,
              "vegetable": 0, "fruit": 1, "skim-milk": 1, "low-fat-milk": 0, "whole-milk": 0,
              "fat": 0}
  }
})";

// Returns kLunchPlan with the first occurrence of `from` replaced by `to`, and fails the test if
// `from` is absent. Taking the first occurrence matters: `"bread": 3,` first appears at lunch
// because breakfast has 2 breads, and "1800" first appears as the level.
QByteArray withReplaced(const char* from, const char* to) {
    QByteArray text(kLunchPlan);
    const qsizetype at = text.indexOf(from);
    EXPECT_GE(at, 0) << from;
    return text.replace(at, static_cast<qsizetype>(qstrlen(from)), to);
}

TEST(PlanFileTest, ReadsAPlanWrittenByHand) {
    const PlanReading reading = planFromJson(kLunchPlan);
    ASSERT_TRUE(reading.plan) << reading.problem.toStdString();
    const DayPlan& plan = *reading.plan;
    // The file gives the level as its kcal, 1800, and the reader turns that into level 4.
    EXPECT_EQ(plan.level, 4);
    EXPECT_EQ(plan.name, "Lunch heavy");
    EXPECT_EQ(plan.saved, "2026-12-13T15:49:21+01:00");
    EXPECT_EQ(plan.count(MealSlot::Lunch, FoodGroup::Bread), 3);
    EXPECT_EQ(plan.count(MealSlot::Lunch, FoodGroup::Fat), 2);
    EXPECT_EQ(plan.count(MealSlot::Dinner, FoodGroup::Vegetable), 2);
    EXPECT_EQ(plan.count(MealSlot::Snack, FoodGroup::SkimMilk), 1);
    EXPECT_FALSE(plan.carbUnitGrams) << "the user's own unit applies";
    // With no targets in the file, all four meal slots stay empty.
    EXPECT_EQ(plan.carbTargetHalves, (std::array<std::optional<int>, 4>{}));
    EXPECT_TRUE(reading.others.isEmpty());

    // Targets are kept in halves of a unit, so 3 becomes 6 and 4.5 becomes 9. The key "supper"
    // matches no slot, so dinner and snack stay empty.
    const PlanReading targeted = planFromJson(withReplaced(R"("version": 1,)", R"("version": 1,
        "carbohydrate-unit-grams": 10,
        "carbohydrate-targets": {"breakfast": 3, "lunch": 4.5, "supper": 2},)"));
    ASSERT_TRUE(targeted.plan) << targeted.problem.toStdString();
    EXPECT_EQ(targeted.plan->carbUnitGrams, 10);
    EXPECT_EQ(targeted.plan->carbTargetHalves,
              (std::array<std::optional<int>, 4>{6, 9, std::nullopt, std::nullopt}));
}

// Round-trips a plan through planToJson and planFromJson. The plan is built to hit both ends of
// the int16 count range, an escaped name and every optional field.
TEST(PlanFileTest, WritesWhatItReadsBackAtTheEdgesOfTheRange) {
    DayPlan plan;
    plan.level = 10;
    // The first count is -32768 and each later count is 1639 higher, so the counts spread across
    // the whole range. Only the value computed after the last count is stored would overflow, and
    // that value is never stored.
    std::int16_t next = -32768;
    for (auto& meal : plan.servings) {
        for (std::int16_t& count : meal) {
            count = next;
            next = static_cast<std::int16_t>(next + 1639);
        }
    }
    // Sets the top of the range, 32767, explicitly, since the stepping never reaches it.
    plan.count(MealSlot::Snack, FoodGroup::Fat) = 32767;
    // Quotes, a backslash and non-ASCII letters must survive JSON escaping and come back
    // unchanged.
    plan.name = "Día de \"fiesta\" \\ ñ";
    plan.carbUnitGrams = 12;
    plan.carbTargetHalves = {6, 9, std::nullopt, 0};
    // Runs the round trip once with no saved time and once with a UTC time.
    for (const std::string& saved : {std::string(), std::string("2026-12-13T15:49:21Z")}) {
        plan.saved = saved;
        const PlanReading reading = planFromJson(planToJson(plan));
        ASSERT_TRUE(reading.plan) << reading.problem.toStdString();
        EXPECT_EQ(*reading.plan, plan);
    }
    const QJsonObject written = QJsonDocument::fromJson(planToJson(plan)).object();
    EXPECT_EQ(written.value("format").toString(), "corvanta-meal-plan");
    EXPECT_EQ(written.value("version").toInt(), 1);
    EXPECT_EQ(written.value("level").toInt(), 3000) << "the level is written as its kcal";
}

// Keys the reader does not know, such as a later writer might add, must not be lost when the plan
// is saved again.
TEST(PlanFileTest, PassesOverKeysItDoesNotKnowAndWritesThemBack) {
    const QByteArray later = withReplaced(R"("version": 1,)",
                                          R"("version": 1, "clinic": "North",
                                             "notes": {"by": "dietitian"},)");
    const PlanReading reading = planFromJson(later);
    ASSERT_TRUE(reading.plan) << reading.problem.toStdString();
    EXPECT_EQ(reading.others.keys(), (QStringList{"clinic", "notes"}));
    const QJsonObject again =
        QJsonDocument::fromJson(planToJson(*reading.plan, reading.others)).object();
    EXPECT_EQ(again.value("clinic").toString(), "North");
    EXPECT_EQ(again.value("notes").toObject().value("by").toString(), "dietitian");
    // The plan's own fields are still written next to the passed-through keys.
    EXPECT_EQ(again.value("level").toInt(), 1800);
}

// Each case holds one faulty text and a part of the problem message that must name the fault.
TEST(PlanFileTest, RefusesAFaultyPlanSayingWhatIsWrong) {
    struct Case {
        const char* what;
        QByteArray contents;
        const char* said;
    };
    // Except for the first few, each case changes exactly one thing in the valid plan. Values are
    // checked for their JSON type as well as their value: "1", "3", null and 2.5 are refused where
    // a whole number is wanted. Counts must fit an int16, so 32768 and -32769 are the first values
    // outside the range. Targets must be whole or half units, so 4.3 is refused.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"blanks only", " \n\t ", "the file is empty"},
        {"not JSON", "level = 1800\n", "its text is not JSON"},
        {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), "its text is not JSON"},
        {"cut short", QByteArray(kLunchPlan).left(300), "may have been cut short"},
        {"an array", "[1, 2, 3]", "its JSON holds no object"},
        {"no format", withReplaced(R"("format": "corvanta-meal-plan",)", ""),
         R"(it says no "format")"},
        {"another format", withReplaced("corvanta-meal-plan", "recipe-box"),
         R"(its "format" is "recipe-box")"},
        {"a newer version", withReplaced(R"("version": 1)", R"("version": 2)"),
         "version 2 of the plan format"},
        {"version 0", withReplaced(R"("version": 1)", R"("version": 0)"), "\"version\" is 0"},
        {"version as text", withReplaced(R"("version": 1)", R"("version": "1")"),
         R"("version" is "1")"},
        {"another level", withReplaced("1800", "1700"), R"("level" is 1700, not one of)"},
        {"level as text", withReplaced("1800", R"("1800")"), R"("level" is "1800")"},
        {"no servings", withReplaced(R"("servings")", R"("meals")"), "no \"servings\" object"},
        {"a meal missing", withReplaced(R"("snack")", R"("supper")"), "no meal \"snack\""},
        {"a group missing", withReplaced(R"("lean-meat": 3,)", ""),
         R"(the meal "lunch" has no count of "lean-meat")"},
        {"a fraction", withReplaced(R"("bread": 3,)", R"("bread": 2.5,)"),
         R"(the count of "bread" at "lunch" is 2.5, not a whole number)"},
        {"a text", withReplaced(R"("bread": 3,)", R"("bread": "3",)"), "is \"3\", not a whole"},
        {"a null", withReplaced(R"("bread": 3,)", R"("bread": null,)"), "is null, not a whole"},
        {"above the range", withReplaced(R"("bread": 3,)", R"("bread": 32768,)"),
         "is 32768, not a whole number from -32768 to 32767"},
        {"below the range", withReplaced(R"("bread": 3,)", R"("bread": -32769,)"),
         "is -32769, not"},
        {"far out", withReplaced(R"("bread": 3,)", R"("bread": 1e300,)"), "not a whole number"},
        {"a name that is no text", withReplaced(R"("Lunch heavy")", "7"), "\"name\" is 7"},
        {"a unit of 11 g", withReplaced(R"("version": 1,)", R"("version": 1,
             "carbohydrate-unit-grams": 11,)"),
         R"("carbohydrate-unit-grams" is 11, not 15, 12 or 10)"},
        {"a target of a third", withReplaced(R"("version": 1,)", R"("version": 1,
             "carbohydrate-targets": {"lunch": 4.3},)"),
         R"(the carbohydrate target of "lunch" is 4.3, not a number of units)"},
        {"a target below zero", withReplaced(R"("version": 1,)", R"("version": 1,
             "carbohydrate-targets": {"snack": -1},)"),
         R"(target of "snack" is -1)"},
        {"targets that are no object", withReplaced(R"("version": 1,)", R"("version": 1,
             "carbohydrate-targets": [3, 4],)"),
         R"("carbohydrate-targets" are [...], not an object)"},
        {"a time that is no time", withReplaced("2026-12-13T15:49:21+01:00", "tomorrow"),
         R"("saved" is "tomorrow")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlanReading reading = planFromJson(c.contents);
        // A refused text must return no plan, never a partial one.
        EXPECT_FALSE(reading.plan);
        EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(c.said)))
            << reading.problem.toStdString();
    }
}

// A count is whole by its value, not by how it is written: 3.0, 3e0 and 0.3e1 all read as 3.
TEST(PlanFileTest, AcceptsWholeNumbersHoweverJsonWritesThem) {
    for (const char* count : {"3.0", "3e0", "0.3e1"}) {
        SCOPED_TRACE(count);
        const PlanReading reading = planFromJson(
            withReplaced(R"("bread": 3,)", (std::string(R"("bread": )") + count + ",").c_str()));
        ASSERT_TRUE(reading.plan) << reading.problem.toStdString();
        EXPECT_EQ(reading.plan->count(MealSlot::Lunch, FoodGroup::Bread), 3);
    }
}

// The file checks in readPlanFile come before any JSON parsing. Folders, missing paths, oversized
// files, FIFOs, devices and unreadable files are each refused with their own message.
TEST(PlanFileTest, ReadsOnlyARegularFileOfAtMostOneMebibyte) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&dir](const char* name, const QByteArray& contents) {
        return test::writeFile(dir.filePath(QLatin1String(name)), contents);
    };
    const QString good = write("good.corvanta", kLunchPlan);
    // Blanks after the plan make a file too large to read, however well formed.
    const QString large =
        write("large.corvanta", QByteArray(kLunchPlan) + QByteArray(kLargestPlanFile, ' '));
    const QString fifo = dir.filePath(QStringLiteral("fifo.corvanta"));
    // A named pipe would block a plain read until a writer appears, so it has to be refused as not
    // a regular file.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);

    EXPECT_TRUE(readPlanFile(good).plan);
    struct Case {
        QString path;
        const char* said;
    };
    const Case cases[] = {
        {dir.path(), "it is a folder"},
        {dir.filePath(QStringLiteral("missing.corvanta")), "there is no such file"},
        {large, "larger than 1 MiB"},
        {fifo, "not a regular file"},
        {QStringLiteral("/dev/zero"), "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const PlanReading reading = readPlanFile(c.path);
        EXPECT_FALSE(reading.plan);
        EXPECT_TRUE(reading.problem.contains(QLatin1String(c.said)))
            << reading.problem.toStdString();
    }

    // Root reads a file whatever its permissions.
    if (geteuid() != 0) {
        // With only owner-write permission, the owner cannot read the file, so opening it must
        // fail.
        const QString locked = write("locked.corvanta", kLunchPlan);
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        const PlanReading reading = readPlanFile(locked);
        EXPECT_FALSE(reading.plan);
        EXPECT_TRUE(reading.problem.contains(QLatin1String("cannot be read")))
            << reading.problem.toStdString();
    }
}

// Parses the first fenced JSON block of the plan-format documentation, so that the documented
// example stays a valid plan.
TEST(PlanFileTest, TheDocumentedExampleIsAPlan) {
    QFile documentation(QStringLiteral(CORVANTA_SOURCE_DIR "/docs/plan-file.md"));
    ASSERT_TRUE(documentation.open(QIODevice::ReadOnly));
    const QByteArray text = documentation.readAll();
    // 8 is the length of "```json\n". If the fence is missing, indexOf returns -1, start becomes
    // 7, and the ASSERT_GT below stops the test.
    const qsizetype start = text.indexOf("```json\n") + 8;
    const qsizetype end = text.indexOf("```", start);
    ASSERT_GT(start, 8);
    const PlanReading reading = planFromJson(text.mid(start, end - start));
    ASSERT_TRUE(reading.plan) << reading.problem.toStdString();
    EXPECT_EQ(reading.plan->level, 4);
    EXPECT_EQ(reading.plan->count(MealSlot::Lunch, FoodGroup::Bread), 3);
    EXPECT_EQ(reading.plan->carbUnitGrams, 15);
    EXPECT_EQ(reading.plan->carbTargetHalves[1], 9);
}

// The problem text is appended unchanged after the path and a colon, including its own final full
// stop.
TEST(PlanFileTest, TheMessageNamesTheFileAndTheProblem) {
    EXPECT_EQ(cannotOpenPlanMessage(QStringLiteral("/home/ana/lunch.corvanta"),
                                    QStringLiteral("the file is empty.")),
              "The plan /home/ana/lunch.corvanta could not be opened: the file is empty.");
}

} // namespace
} // namespace corvanta
