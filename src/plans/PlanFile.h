#pragma once

#include "core/DayPlan.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace corvanta {

// The plan file: a day's plan as UTF-8 JSON, with the file name extension ".corvanta".
//
//   {"format": "corvanta-meal-plan", "version": 1, "level": 1800,
//    "servings": {"breakfast": {"bread": 2, "lean-meat": 0, ...}, "lunch": {...}, ...},
//    "name": "...", "saved": "2026-12-13T15:49:21+01:00"}
//
// "level" is the daily target in kcal; "servings" holds the four meals, each with the ten food
// groups; "name", "saved", "carbohydrate-unit-grams" (15, 12 or 10) and "carbohydrate-targets"
// (units per meal, in halves: {"breakfast": 3, "lunch": 4.5}) may be left out. A reader passes over
// keys it does not know, which later versions of the format add, and refuses a version newer than
// its own.
inline constexpr int kPlanFormatVersion = 1;
inline constexpr const char* kPlanFormatTag = "corvanta-meal-plan";
inline constexpr const char* kPlanFileSuffix = "corvanta";
// Far more than any plan needs; a larger file is not read at all.
inline constexpr qint64 kLargestPlanFile = qint64{1024} * 1024;

// A key of the "servings" object, e.g. "lunch", and of each meal, e.g. "lean-meat".
QString planKey(MealSlot meal);
QString planKey(FoodGroup group);

// What reading a plan gave: the plan, or what is wrong with the file, in the user's language.
struct PlanReading {
    std::optional<DayPlan> plan;
    QString problem;
    // The file's keys that this reader does not know, kept so that saving the plan again does
    // not drop them.
    QJsonObject others;
};

// The plan as the file holds it, with `others` beside its own keys.
QByteArray planToJson(const DayPlan& plan, const QJsonObject& others = {});
// The plan that the file's contents hold, checked whole: every meal, group and count.
PlanReading planFromJson(const QByteArray& contents);
// Reads the plan file at that path: a regular file of at most kLargestPlanFile bytes.
PlanReading readPlanFile(const QString& path);

// The one message about a plan file that could not be opened: it names the file and says
// what is wrong with it.
QString cannotOpenPlanMessage(const QString& path, const QString& problem);

} // namespace corvanta
