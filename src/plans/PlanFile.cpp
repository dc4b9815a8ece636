/*
 * Reads and writes a day's meal plan as JSON text. planToJson builds the "servings" object from
 * every meal and group, copies the caller's unknown keys in first, then writes its own keys and
 * adds the optional ones only when the plan has them. planFromJson checks the contents in a fixed
 * order (empty text, JSON syntax, object, format tag, version, level, servings, name, saved time,
 * carbohydrate) and stops at the first problem, which it returns as a translated sentence with no
 * plan. readPlanFile checks the path and the size before it hands the bytes to planFromJson. Keys
 * the reader does not know come back in `others`, so that a later planToJson can write them out
 * again.
 */
#include "plans/PlanFile.h"

#include "core/MealFigures.h"
#include "core/ServingPlans.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <cmath>
#include <limits>

namespace corvanta {
namespace {

// Every refusal goes through here, so a refused reading never carries a partly filled plan or any
// unknown keys.
PlanReading refused(const QString& problem) {
    return {std::nullopt, problem, {}};
}

// The keys of a plan file that this program reads and writes.
const QStringList& ownKeys() {
    // Built once, on the first call. planToJson skips these keys when it copies `others`, and
    // planFromJson removes them to find the unknown keys, so both use the same list.
    static const QStringList keys{QStringLiteral("format"),
                                  QStringLiteral("version"),
                                  QStringLiteral("level"),
                                  QStringLiteral("servings"),
                                  QStringLiteral("name"),
                                  QStringLiteral("saved"),
                                  QStringLiteral("carbohydrate-unit-grams"),
                                  QStringLiteral("carbohydrate-targets")};
    return keys;
}

// A value as the file writes it, for a message: a string in quotes, a number as a number, and
// no more than a few dozen characters of it.
QString shown(const QJsonValue& value) {
    // A longer text is cut to its first 40 characters and "..." is added. For example, a
    // 50-character string, with its opening quote, shows 40 characters and then "...".
    constexpr qsizetype kLongest = 40;
    QString text;
    if (value.isString()) {
        text = QLatin1Char('"') + value.toString() + QLatin1Char('"');
    } else if (value.isDouble()) {
        text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    } else if (value.isBool()) {
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    } else if (value.isNull()) {
        text = QStringLiteral("null");
    } else if (value.isArray()) {
        // Arrays and objects are shown only by their shape. Their contents could be long or
        // nested.
        text = QStringLiteral("[...]");
    } else {
        text = QStringLiteral("{...}");
    }
    if (text.size() > kLongest) {
        text = text.left(kLongest) + QStringLiteral("...");
    }
    return text;
}

// The value as a whole number within [low, high]; none for a fraction, a text, anything else.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The trunc comparison rejects fractions: 2.5 differs from 2. The range check comes before the
    // cast, so the cast never gets a number outside int. For example, 40000 with high 32767 gives
    // none.
    if (!std::isfinite(number) || number != std::trunc(number) || number < low || number > high) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Whether a parse error means the text stops before its JSON is complete.
bool cutShort(const QJsonParseError& error, qsizetype size) {
    // These errors mean the parser ran out of input inside an unfinished value. Any other error
    // counts as cut short only when its offset has reached the end of the text.
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::TerminationByNumber:
        return true;
    default:
        return error.offset >= size;
    }
}

QString levelList() {
    QStringList levels;
    // The accepted daily targets from the first level to the last, joined with ", ", for the
    // message that refuses a "level".
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        levels << QString::number(dailyTargetKcal(level));
    }
    return levels.join(QStringLiteral(", "));
}

// Reads the servings of every meal and group into the plan; the problem, if any.
QString readServings(const QJsonObject& servings, DayPlan& plan) {
    // Meals and groups are read in the order of kMeals and kFoodGroups. The first missing or bad
    // entry returns its problem at once and leaves the plan partly filled, and planFromJson then
    // discards that plan.
    for (MealSlot meal : kMeals) {
        const QJsonValue mealValue = servings.value(planKey(meal));
        if (!mealValue.isObject()) {
            return QCoreApplication::translate("PlanFile", R"(its "servings" have no meal "%1".)")
                .arg(planKey(meal));
        }
        const QJsonObject counts = mealValue.toObject();
        for (FoodGroup group : kFoodGroups) {
            const QJsonValue value = counts.value(planKey(group));
            if (value.isUndefined()) {
                return QCoreApplication::translate("PlanFile",
                                                   R"(the meal "%1" has no count of "%2".)")
                    .arg(planKey(meal), planKey(group));
            }
            // The bounds are those of std::int16_t, the type the count is stored as. For example,
            // 40000 or 1.5 is refused with the value quoted.
            const std::optional<int> count =
                wholeNumber(value, std::numeric_limits<std::int16_t>::min(),
                            std::numeric_limits<std::int16_t>::max());
            if (!count) {
                return QCoreApplication::translate(
                           "PlanFile",
                           "the count of \"%1\" at \"%2\" is %3, not a whole number from -32768 to "
                           "32767.")
                    .arg(planKey(group), planKey(meal), shown(value));
            }
            // The cast cannot change the value, because wholeNumber has already kept it within the
            // int16 range.
            plan.count(meal, group) = static_cast<std::int16_t>(*count);
        }
    }
    return {};
}

// Reads the unit of carbohydrate and the meals' targets into the plan; the problem, if any.
QString readCarbohydrate(const QJsonObject& file, DayPlan& plan) {
    const QJsonValue unit = file.value(QStringLiteral("carbohydrate-unit-grams"));
    // The key may be left out; the plan's unit is then left unset. wholeNumber narrows it to 10 to
    // 15, and the next test also rejects 11, 13 and 14.
    if (!unit.isUndefined()) {
        const std::optional<int> grams = wholeNumber(unit, 10, 15);
        if (!grams || (*grams != 10 && *grams != 12 && *grams != 15)) {
            return QCoreApplication::translate(
                       "PlanFile", R"(its "carbohydrate-unit-grams" is %1, not 15, 12 or 10.)")
                .arg(shown(unit));
        }
        plan.carbUnitGrams = *grams;
    }
    const QJsonValue targets = file.value(QStringLiteral("carbohydrate-targets"));
    // With no targets at all, the plan's targets stay as they are and there is no problem.
    if (targets.isUndefined()) {
        return {};
    }
    if (!targets.isObject()) {
        return QCoreApplication::translate("PlanFile",
                                           R"(its "carbohydrate-targets" are %1, not an object.)")
            .arg(shown(targets));
    }
    for (MealSlot meal : kMeals) {
        const QJsonValue target = targets.toObject().value(planKey(meal));
        // Each meal's target is optional on its own, so a meal that is left out is skipped.
        if (target.isUndefined()) {
            continue;
        }
        // Halves are allowed: the target in half units is a whole number.
        const std::optional<int> halves =
            target.isDouble()
                ? wholeNumber(QJsonValue(target.toDouble() * 2), 0, 2 * kLargestCarbTarget)
                : std::nullopt;
        // For example, 4.5 gives 9 halves and is kept, while 4.25 gives 8.5, which is not whole
        // and is refused. A negative number, or one above kLargestCarbTarget, is refused too.
        if (!halves) {
            return QCoreApplication::translate(
                       "PlanFile", "the carbohydrate target of \"%1\" is %2, not a number of "
                                   "units from 0 to %3 in steps of one half.")
                .arg(planKey(meal), shown(target))
                .arg(kLargestCarbTarget);
        }
        plan.carbTargetHalves.at(indexOf(meal)) = *halves;
    }
    return {};
}

} // namespace

// A slot with no case of its own, Total among them, gets "day".
QString planKey(MealSlot meal) {
    switch (meal) {
    case MealSlot::Breakfast:
        return QStringLiteral("breakfast");
    case MealSlot::Lunch:
        return QStringLiteral("lunch");
    case MealSlot::Dinner:
        return QStringLiteral("dinner");
    case MealSlot::Snack:
        return QStringLiteral("snack");
    case MealSlot::Total:
        break;
    }
    return QStringLiteral("day");
}

// A group with no case gives an empty key.
QString planKey(FoodGroup group) {
    switch (group) {
    case FoodGroup::Bread:
        return QStringLiteral("bread");
    case FoodGroup::LeanMeat:
        return QStringLiteral("lean-meat");
    case FoodGroup::MediumFatMeat:
        return QStringLiteral("medium-fat-meat");
    case FoodGroup::HighFatMeat:
        return QStringLiteral("high-fat-meat");
    case FoodGroup::Vegetable:
        return QStringLiteral("vegetable");
    case FoodGroup::Fruit:
        return QStringLiteral("fruit");
    case FoodGroup::SkimMilk:
        return QStringLiteral("skim-milk");
    case FoodGroup::LowFatMilk:
        return QStringLiteral("low-fat-milk");
    case FoodGroup::WholeMilk:
        return QStringLiteral("whole-milk");
    case FoodGroup::Fat:
        return QStringLiteral("fat");
    }
    return {};
}

// The unknown keys are copied first, and any of them that is one of this program's own keys is
// dropped. This way a stale value in `others` can never stand in for the plan's own.
QByteArray planToJson(const DayPlan& plan, const QJsonObject& others) {
    QJsonObject servings;
    for (MealSlot meal : kMeals) {
        QJsonObject counts;
        for (FoodGroup group : kFoodGroups) {
            counts.insert(planKey(group), plan.count(meal, group));
        }
        servings.insert(planKey(meal), counts);
    }
    QJsonObject file;
    for (auto other = others.begin(); other != others.end(); ++other) {
        if (!ownKeys().contains(other.key())) {
            file.insert(other.key(), other.value());
        }
    }
    file.insert(QStringLiteral("format"), QLatin1String(kPlanFormatTag));
    file.insert(QStringLiteral("version"), kPlanFormatVersion);
    // The level is written as its daily target in kcal, not as its index. planFromJson maps it
    // back by searching the levels.
    file.insert(QStringLiteral("level"), dailyTargetKcal(plan.level));
    file.insert(QStringLiteral("servings"), servings);
    if (!plan.name.empty()) {
        file.insert(QStringLiteral("name"), QString::fromStdString(plan.name));
    }
    if (!plan.saved.empty()) {
        file.insert(QStringLiteral("saved"), QString::fromStdString(plan.saved));
    }
    // Written only when set, just as readCarbohydrate sets it only when the key is present.
    if (plan.carbUnitGrams) {
        file.insert(QStringLiteral("carbohydrate-unit-grams"), *plan.carbUnitGrams);
    }
    QJsonObject targets;
    for (MealSlot meal : kMeals) {
        if (const std::optional<int> halves = plan.carbTargetHalves.at(indexOf(meal))) {
            // Targets are stored in halves and written as units. For example, 9 halves are written
            // as 4.5.
            targets.insert(planKey(meal), *halves / 2.0);
        }
    }
    if (!targets.isEmpty()) {
        file.insert(QStringLiteral("carbohydrate-targets"), targets);
    }
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

PlanReading planFromJson(const QByteArray& contents) {
    // Text that holds only whitespace counts as empty as well.
    if (contents.trimmed().isEmpty()) {
        return refused(QCoreApplication::translate("PlanFile", "the file is empty."));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    if (error.error != QJsonParseError::NoError) {
        // A file cut short gets its own message. Any other syntax error reports a byte position
        // that counts from 1: offset 0 is reported as byte 1.
        if (cutShort(error, contents.size())) {
            return refused(QCoreApplication::translate(
                "PlanFile", "its text ends too soon: the file may have been cut short."));
        }
        return refused(
            QCoreApplication::translate(
                "PlanFile",
                "it is not a plan: its text is not JSON (the first fault is at byte %1).")
                .arg(error.offset + 1));
    }
    if (!document.isObject()) {
        return refused(
            QCoreApplication::translate("PlanFile", "it is not a plan: its JSON holds no object."));
    }
    const QJsonObject file = document.object();

    const QJsonValue format = file.value(QStringLiteral("format"));
    // A missing tag and a wrong one are told apart only for the wording of the message.
    if (format.toString() != QLatin1String(kPlanFormatTag)) {
        return refused(
            format.isUndefined()
                ? QCoreApplication::translate(
                      "PlanFile", "it is not a Corvanta meal plan: it says no \"format\".")
                : QCoreApplication::translate(
                      "PlanFile", "it is not a Corvanta meal plan: its \"format\" is %1.")
                      .arg(shown(format)));
    }
    const std::optional<int> version =
        wholeNumber(file.value(QStringLiteral("version")), 1, std::numeric_limits<int>::max());
    if (!version) {
        return refused(QCoreApplication::translate(
                           "PlanFile", "its \"version\" is %1, not a whole number from 1 up.")
                           .arg(shown(file.value(QStringLiteral("version")))));
    }
    // Older and equal versions are read. A newer one is refused, and the message gives both
    // numbers.
    if (*version > kPlanFormatVersion) {
        return refused(QCoreApplication::translate(
                           "PlanFile",
                           "it is written in version %1 of the plan format, and this Corvanta "
                           "reads version %2 and older. A newer Corvanta opens it.")
                           .arg(*version)
                           .arg(kPlanFormatVersion));
    }

    DayPlan plan;
    const QJsonValue kcal = file.value(QStringLiteral("level"));
    // The level is set only when the kcal exactly equals a level's daily target. If none matches,
    // it keeps its starting value, and the next test treats 0 as not found.
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        if (wholeNumber(kcal, 0, std::numeric_limits<int>::max()) == dailyTargetKcal(level)) {
            plan.level = level;
        }
    }
    if (plan.level == 0) {
        return refused(
            QCoreApplication::translate(
                "PlanFile", "its \"level\" is %1, not one of the daily targets %2 (kcal).")
                .arg(shown(kcal), levelList()));
    }

    const QJsonValue servings = file.value(QStringLiteral("servings"));
    if (!servings.isObject()) {
        return refused(QCoreApplication::translate("PlanFile", "it holds no \"servings\" object."));
    }
    if (QString problem = readServings(servings.toObject(), plan); !problem.isEmpty()) {
        return refused(problem);
    }

    const QJsonValue name = file.value(QStringLiteral("name"));
    // "name" may be left out, which gives an empty name. A value that is present but not a string
    // is refused.
    if (!name.isUndefined() && !name.isString()) {
        return refused(QCoreApplication::translate("PlanFile", "its \"name\" is %1, not a text.")
                           .arg(shown(name)));
    }
    plan.name = name.toString().toStdString();
    const QJsonValue saved = file.value(QStringLiteral("saved"));
    // "saved" must be a string that Qt parses as an ISO 8601 date and time. A missing one gives an
    // empty text.
    if (!saved.isUndefined() &&
        (!saved.isString() || !QDateTime::fromString(saved.toString(), Qt::ISODate).isValid())) {
        return refused(
            QCoreApplication::translate(
                "PlanFile", "its \"saved\" is %1, not a date and time as ISO 8601 writes them.")
                .arg(shown(saved)));
    }
    plan.saved = saved.toString().toStdString();
    if (QString problem = readCarbohydrate(file, plan); !problem.isEmpty()) {
        return refused(problem);
    }

    // The unknown keys are everything in the file except the keys in ownKeys().
    QJsonObject others = file;
    for (const QString& key : ownKeys()) {
        others.remove(key);
    }
    return {plan, {}, others};
}

PlanReading readPlanFile(const QString& path) {
    const QFileInfo info(path);
    // The checks run from the cheapest to the most costly: whether the file exists, what kind it
    // is and its recorded size, all before the file is opened.
    if (!info.exists()) {
        return refused(QCoreApplication::translate("PlanFile", "there is no such file."));
    }
    if (info.isDir()) {
        return refused(QCoreApplication::translate("PlanFile", "it is a folder, not a file."));
    }
    // A device, a pipe or a socket could give bytes without end or none at all.
    if (!info.isFile()) {
        return refused(QCoreApplication::translate("PlanFile", "it is not a regular file."));
    }
    // This first size check uses the file's metadata, so an oversized file is never opened.
    if (info.size() > kLargestPlanFile) {
        return refused(QCoreApplication::translate(
            "PlanFile", "it is larger than 1 MiB, far more than any plan."));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(QCoreApplication::translate("PlanFile", "it cannot be read (%1).")
                           .arg(file.errorString()));
    }
    // The size is checked again on what is read: the file may have grown since.
    const QByteArray contents = file.read(kLargestPlanFile + 1);
    // A read error is reported with Qt's own error text, just as an open failure is.
    if (file.error() != QFileDevice::NoError) {
        return refused(QCoreApplication::translate("PlanFile", "it cannot be read (%1).")
                           .arg(file.errorString()));
    }
    if (contents.size() > kLargestPlanFile) {
        return refused(QCoreApplication::translate(
            "PlanFile", "it is larger than 1 MiB, far more than any plan."));
    }
    return planFromJson(contents);
}

QString cannotOpenPlanMessage(const QString& path, const QString& problem) {
    return QCoreApplication::translate("PlanFile", "The plan %1 could not be opened: %2")
        .arg(QDir::toNativeSeparators(path), problem);
}

} // namespace corvanta
