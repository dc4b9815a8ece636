#pragma once

#include "core/DayPlan.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <array>
#include <string>

namespace corvanta {

// The summary of a day's plan for a dietitian or doctor: the plan's name and date, its level,
// its servings per meal and food group, the figures per meal against their targets, the day's
// calories and shares as Calc gives them, and the carbohydrate unit.
struct SummaryContent {
    DayPlan plan;
    int unitGrams = 15;
    QString name;
    // The plan's date, as ISO 8601 writes a date.
    QString date;
    // Calc's figures for the plan: calories and the shares of carbohydrate, protein and fat, as
    // the User result boxes show them.
    std::array<std::string, 4> calc;
};

// The name a summary gives a built-in plan: "Built-in plan, 1800 kcal".
QString builtInPlanName(int level);

// What is said when a summary could not be written to `path`, and why.
QString summaryNotSavedMessage(const QString& path, const QString& reason);

// The summary of that plan: Calc's figures worked out on a grid of its own. `name` names the
// plan where it has no name of its own; the date is the plan's, or today's.
SummaryContent summaryOf(const DayPlan& plan, int unitGrams, const QString& name);

// The summary as a one-page PDF on that paper.
QByteArray summaryPdf(const SummaryContent& summary, const QPageSize& paper);

// Whether a summary goes to that file as CSV (a name ending in .csv) rather than as PDF (.pdf);
// neither for any other name.
enum class SummaryFormat { Pdf, Csv, Neither };
SummaryFormat summaryFormat(const QString& path);

// The summary in its file's format, as the file is to hold it.
QByteArray summaryBytes(const SummaryContent& summary, SummaryFormat format,
                        const QPageSize& paper);

} // namespace corvanta
