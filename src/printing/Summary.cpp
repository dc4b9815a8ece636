/*
 * Builds the summary of a day's plan for a dietitian and renders it as a one-page PDF, or hands it
 * to summaryCsv. summaryOf fills a SummaryContent by opening the plan in MealsHandlers on a
 * private MemoryFieldModel with UnattendedDialogs, then reading the User result boxes, so no
 * window is touched. summaryPdf paints on a QPdfWriter at 72 dpi: a title, the facts, then two
 * tables through drawHeading and drawTable. Each of these returns the height it used, and the
 * caller adds it to its running y. summaryFormat picks a format from the file name and
 * summaryBytes dispatches on it.
 */
#include "printing/Summary.h"

#include "core/MealFigures.h"
#include "core/ServingPlans.h"
#include "handlers/Dialogs.h"
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "windows/PerMealView.h"
#include "windows/QtProgram.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace corvanta {
namespace {

// Draws a table: the first column left-aligned and wide, the others right-aligned; a rule
// under the header. Returns the height it took.
double drawTable(QPainter& painter, double top, double width, double firstShare,
                 const QStringList& header, const QList<QStringList>& rows) {
    // Metrics are taken on the painter's device, so every height is in device units, which are
    // points at summaryPdf's 72 dpi.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height() * 1.3;
    // The first column takes firstShare of the width, and the header's other columns split the
    // rest evenly; e.g. width 500, share 0.3 and 6 header columns give 150, then 70 each.
    const double first = width * firstShare;
    const double other = (width - first) / static_cast<double>(header.size() - 1);
    const QFont body = painter.font();
    auto drawRow = [&](const QStringList& cells, double y, bool bold, double height) {
        QFont font = body;
        font.setBold(bold);
        // The header's words are longer than the figures under them: a size smaller.
        if (height > line) {
            font.setPointSizeF(body.pointSizeF() - 2);
        }
        painter.setFont(font);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            // Each right-aligned cell is 4 units narrower than its column, leaving a gap before
            // the next column's figures.
            const QRectF cell =
                column == 0
                    ? QRectF(0, y, first, height)
                    : QRectF(first + other * static_cast<double>(column - 1), y, other - 4, height);
            // Bottom alignment puts one-line header cells level with the last line of two-line
            // ones.
            const Qt::Alignment alignment =
                (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom;
            painter.drawText(cell, static_cast<int>(alignment.toInt()) | Qt::TextWordWrap,
                             cells.at(column));
        }
        // The body font is restored, so later rows and the caller draw with it unchanged.
        painter.setFont(body);
    };
    // A header cell may take two lines.
    const double headerHeight = line * 2;
    drawRow(header, top, true, headerHeight);
    painter.drawLine(QPointF(0, top + headerHeight), QPointF(width, top + headerHeight));
    // The first row starts 2 units below the rule.
    double y = top + headerHeight + 2;
    for (const QStringList& row : rows) {
        // A row whose first cell is the translated "Day" is drawn bold: in summaryPdf, that is the
        // per-meal table's day total.
        drawRow(row, y, row.constFirst() == QCoreApplication::translate("Summary", "Day"), line);
        y += line;
    }
    return y - top;
}

// Draws a table's heading in bold; returns the height it took.
double drawHeading(QPainter& painter, double top, double width, const QString& heading) {
    const QFont body = painter.font();
    QFont bold = body;
    bold.setBold(true);
    painter.setFont(bold);
    // The line height is taken from the body font, the same measure drawTable uses for its rows.
    const double line = QFontMetricsF(body, painter.device()).height() * 1.3;
    painter.drawText(QRectF(0, top, width, line), Qt::AlignLeft, heading);
    painter.setFont(body);
    return line;
}

} // namespace

QString builtInPlanName(int level) {
    return QCoreApplication::translate("Summary", "Built-in plan, %1 kcal")
        .arg(dailyTargetKcal(level));
}

QString summaryNotSavedMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Summary", "The summary could not be saved as %1: %2")
        .arg(path, reason);
}

SummaryContent summaryOf(const DayPlan& plan, int unitGrams, const QString& name) {
    SummaryContent summary;
    summary.plan = plan;
    summary.unitGrams = unitGrams;
    // A name stored in the plan wins over the name given.
    summary.name = plan.name.empty() ? name : QString::fromStdString(plan.name);
    // plan.saved is read as an ISO date-time; an empty or unparsable value falls back to today,
    // and only the date part is kept.
    const QDateTime saved = QDateTime::fromString(QString::fromStdString(plan.saved), Qt::ISODate);
    summary.date = (saved.isValid() ? saved.date() : QDate::currentDate()).toString(Qt::ISODate);

    MemoryFieldModel grid;
    // Calc run where no one reads its messages: a failure leaves its result box as Calc does.
    UnattendedDialogs noOne;
    QtProgram program;
    MealsHandlers handlers(grid, noOne, program);
    // Once openPlan has run on the private grid, each Result's User box is read into calc at that
    // Result's value as index.
    handlers.openPlan(plan);
    for (Result result : kResults) {
        summary.calc.at(static_cast<std::size_t>(result)) =
            grid.text(Field::result(Grid::User, result));
    }
    return summary;
}

QByteArray summaryPdf(const SummaryContent& summary, const QPageSize& paper) {
    // The writer and painter live in the inner block: the painter is destroyed first and ends
    // painting, then the writer, so the PDF is complete before buffer.data() is read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QCoreApplication::translate("Summary", "Meal plan summary"));
        writer.setCreator(QStringLiteral("Corvanta"));
        // At 72 dpi one unit is one point, so the 4 and 2 unit gaps and font heights share one
        // scale.
        writer.setResolution(72);
        // The viewport, and so width, is the page inside 20 mm margins on every side.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        const double width = painter.viewport().width();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(16);
        font.setBold(true);
        painter.setFont(font);
        double y = 0;
        const double titleHeight = QFontMetricsF(font, &writer).height();
        painter.drawText(QRectF(0, y, width, titleHeight), Qt::AlignLeft,
                         QCoreApplication::translate("Summary", "Meal plan summary"));
        // The title is followed by 0.6 of its own height as space.
        y += titleHeight * 1.6;

        font.setPointSizeF(10);
        font.setBold(false);
        painter.setFont(font);
        const double line = QFontMetricsF(font, &writer).height() * 1.3;
        const DayPlan& plan = summary.plan;
        const auto& calc = summary.calc;
        // An empty or blank result box is shown as 0.
        auto trimmed = [](const std::string& figure) {
            const QString shown = QString::fromStdString(figure).trimmed();
            return shown.isEmpty() ? QStringLiteral("0") : shown;
        };
        const QStringList facts{
            QCoreApplication::translate("Summary", "Plan: %1").arg(summary.name),
            QCoreApplication::translate("Summary", "Date: %1").arg(summary.date),
            QCoreApplication::translate("Summary", "Daily calorie level: %1 kcal")
                .arg(dailyTargetKcal(plan.level)),
            QCoreApplication::translate("Summary", "Carbohydrate counted in %1")
                .arg(PerMealView::unitName(summary.unitGrams)),
            QCoreApplication::translate(
                "Summary",
                "The day as Calc works it out: %1 kcal; %2 % of them from carbohydrate, %3 % "
                "from protein, %4 % from fat")
                .arg(trimmed(calc[0]), trimmed(calc[1]), trimmed(calc[2]), trimmed(calc[3])),
        };
        for (const QString& fact : facts) {
            // Each fact may wrap over up to three lines; y advances by the height actually used
            // plus 2, and never less than one line.
            const QRectF room(0, y, width, line * 3);
            const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, fact);
            painter.drawText(room, Qt::TextWordWrap, fact);
            y += std::max(line, used.height() + 2);
        }
        y += line;

        y += drawHeading(painter, y, width,
                         QCoreApplication::translate("Summary", "Servings per meal"));
        const QStringList mealNames{QCoreApplication::translate("MealSlot", "Breakfast"),
                                    QCoreApplication::translate("MealSlot", "Lunch"),
                                    QCoreApplication::translate("MealSlot", "Dinner"),
                                    QCoreApplication::translate("MealSlot", "Snack")};
        QList<QStringList> servings;
        // One row per food group: its count in each meal in kMeals order, then their sum; e.g. 2,
        // 3, 3, 1 gives 9.
        for (FoodGroup group : kFoodGroups) {
            QStringList row{QCoreApplication::translate("SpokenFoodGroup",
                                                        std::string(spokenLabel(group)).c_str())};
            int day = 0;
            for (MealSlot meal : kMeals) {
                row << QString::number(plan.count(meal, group));
                day += plan.count(meal, group);
            }
            servings << (row << QString::number(day));
        }
        y += drawTable(painter, y, width, 0.3,
                       QStringList{QCoreApplication::translate("Summary", "Food group")} +
                           mealNames + QStringList{QCoreApplication::translate("Summary", "Day")},
                       servings);
        y += line;

        y += drawHeading(painter, y, width, QCoreApplication::translate("Summary", "Per meal"));
        const DayFigures figures = dayFigures(plan, summary.unitGrams);
        QList<QStringList> perMeal;
        const CarbTargets targets = carbTargets(plan.carbTargetHalves);
        // The row runs one past the meals: the last row is the day, from figures.day, and targets
        // is indexed by the same row.
        for (std::size_t row = 0; row <= kMeals.size(); ++row) {
            const bool day = row == kMeals.size();
            const MealFigures& figure = day ? *figures.day : *figures.meals.at(row);
            const std::optional<std::int64_t>& target = targets.at(row);
            // Carbohydrate is shown in half-units; when a target is set and differs, "(above)" or
            // "(below)" is added, e.g. 7 against 6 gives "(above)".
            QString units = inLocaleNotation(halvesText(figure.carbHalfUnits));
            if (target && figure.carbHalfUnits != *target) {
                units +=
                    QLatin1Char(' ') + (figure.carbHalfUnits > *target
                                            ? QCoreApplication::translate("Summary", "(above)")
                                            : QCoreApplication::translate("Summary", "(below)"));
            }
            // Grams come from decigrams by integer division, so 237 shows as 23; fat keeps its
            // tenths through tenthsText.
            perMeal << QStringList{
                day ? QCoreApplication::translate("Summary", "Day")
                    : mealNames.at(static_cast<qsizetype>(row)),
                QString::number(figure.kcal),
                QString::number(figure.carbDecigrams / 10),
                units,
                target ? inLocaleNotation(halvesText(*target)) : QStringLiteral("–"),
                QString::number(figure.proteinDecigrams / 10),
                inLocaleNotation(tenthsText(figure.fatDecigrams)),
            };
        }
        // Nothing is drawn below this table, so its height is not added to y.
        drawTable(painter, y, width, 0.16,
                  {QCoreApplication::translate("Summary", "Meal"),
                   QCoreApplication::translate("Summary", "kcal"),
                   QCoreApplication::translate("Summary", "Carbohydrate (g)"),
                   QCoreApplication::translate("Summary", "Carbohydrate (units)"),
                   QCoreApplication::translate("Summary", "Target (units)"),
                   QCoreApplication::translate("Summary", "Protein (g)"),
                   QCoreApplication::translate("Summary", "Fat (g)")},
                  perMeal);
    }
    return buffer.data();
}

SummaryFormat summaryFormat(const QString& path) {
    // .csv is tested first and case is ignored, so "plan.CSV" gives Csv.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        return SummaryFormat::Csv;
    }
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        return SummaryFormat::Pdf;
    }
    return SummaryFormat::Neither;
}

QByteArray summaryBytes(const SummaryContent& summary, SummaryFormat format,
                        const QPageSize& paper) {
    // Only Csv goes to summaryCsv, which takes just the plan and unit; Pdf and Neither both
    // produce the PDF.
    if (format == SummaryFormat::Csv) {
        return QByteArray::fromStdString(summaryCsv(summary.plan, summary.unitGrams));
    }
    return summaryPdf(summary, paper);
}

} // namespace corvanta
