/*
 * Builds and fills the Per meal dialog: a unit combo box, a table with one row per meal and one
 * for the day, and Close and Summary buttons. Every figure comes from fill(), which rebuilds all
 * cells from counts_ and carbohydrate_; showFigures and setCarbohydrate store new data and call
 * it. While fill or setCarbohydrate changes the widgets, filling_ is set, so the combo box and
 * itemChanged handlers ignore those changes. A user's edit of a Target cell goes to targetEdited,
 * which parses it with typedTarget, stores it or reports it, refills, and calls changed_ only for
 * a valid entry.
 */
#include "windows/PerMealView.h"

#include "handlers/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace corvanta {
namespace {

// The order of the headings and cells arrays in fill; kColumnCount is also the table's column
// count.
enum Column { Kcal, CarbGrams, ProteinGrams, FatGrams, CarbUnits, Target, kColumnCount };
// The row after the four meals in the vertical header; fill runs over rows 0 to kDayRow.
constexpr int kDayRow = 4;

// A number of half units in the user's notation: "3", "4.5" or "4,5".
QString halvesShown(std::int64_t halves) {
    return inLocaleNotation(halvesText(halves));
}

// What was typed in a Target cell: a number of units in steps of one half, with a decimal point
// or comma, or nothing for no target.
struct TypedTarget {
    bool valid = false;
    std::optional<int> halves; // none for an empty cell
};

// Whitespace is trimmed and a comma becomes a point, so "4,5", "4.5" and " 4.5 " all read alike. A
// number is refused if it is negative, not finite, above kLargestCarbTarget, or not a whole number
// of halves: "4.5" gives 9, trunc(9) is 9, so 9 halves; "4.3" gives 8.6 against 8, so it is
// refused.
TypedTarget typedTarget(const QString& typed) {
    QString number = typed.trimmed();
    if (number.isEmpty()) {
        return {.valid = true, .halves = std::nullopt};
    }
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > kLargestCarbTarget ||
        value * 2 != std::trunc(value * 2)) {
        return {.valid = false, .halves = std::nullopt};
    }
    // value * 2 is a whole number here, so the cast drops nothing.
    return {.valid = true, .halves = static_cast<int>(value * 2)};
}

} // namespace

QString inLocaleNotation(const std::string& figure) {
    // Every '.' becomes the decimal point of the locale in force at the call.
    return QString::fromStdString(figure).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

int PerMealView::localeUnitGrams() {
    // Only the exact name es_ES gets 10 g; any other Spanish locale gets the default.
    return QLocale().name() == QLatin1String("es_ES") ? 10 : kDefaultCarbUnitGrams;
}

QString PerMealView::unitName(int grams) {
    switch (grams) {
    case 10:
        return QCoreApplication::translate("PerMealView", "portions of 10 g");
    case 12:
        return QCoreApplication::translate("PerMealView", "units of 12 g");
    default:
        // Any grams other than 10 and 12 get this name.
        return QCoreApplication::translate("PerMealView", "exchanges of 15 g");
    }
}

PerMealView::PerMealView(Dialogs& dialogs, QWidget* planner)
    : QDialog(planner)
    , dialogs_(dialogs) {
    setObjectName(QStringLiteral("PerMeal"));
    setWindowTitle(QCoreApplication::translate("PerMealView", "Per meal"));
    setModal(false);
    // Set before the combo box is filled, so its first index shows the locale's unit.
    carbohydrate_.unitGrams = localeUnitGrams();

    auto* unitLabel =
        new QLabel(QCoreApplication::translate("PerMealView", "Count carbohydrate in:"), this);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("UnitBox"));
    for (int grams : kCarbUnitGrams) {
        // Each item carries its grams as data, which findData and currentData map to and from an
        // index.
        unit_->addItem(unitName(grams), grams);
    }
    unitLabel->setBuddy(unit_);
    unit_->setCurrentIndex(unit_->findData(carbohydrate_.unitGrams));
    // Connected after the first setCurrentIndex, so that one raises nothing; later, only a change
    // the user makes updates the unit, refills the headings and units, and calls changed_.
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) {
            return;
        }
        carbohydrate_.unitGrams = unit_->currentData().toInt();
        fill();
        if (changed_) {
            changed_();
        }
    });

    // One row per meal, then one for the day.
    table_ = new QTableWidget(static_cast<int>(kMeals.size()) + 1, kColumnCount, this);
    table_->setObjectName(QStringLiteral("PerMealTable"));
    table_->setAccessibleName(QCoreApplication::translate("PerMealView", "Figures per meal"));
    table_->setVerticalHeaderLabels({QCoreApplication::translate("MealSlot", "Breakfast"),
                                     QCoreApplication::translate("MealSlot", "Lunch"),
                                     QCoreApplication::translate("MealSlot", "Dinner"),
                                     QCoreApplication::translate("MealSlot", "Snack"),
                                     QCoreApplication::translate("PerMealView", "Day")});
    // Tab leaves the table instead of moving from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The table shows all of itself: the window takes its size.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Items that fill puts in place arrive while filling_ is set, so only a user's edit of a
    // Target cell reaches targetEdited.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == Target) {
            targetEdited(item->row());
        }
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* summary = buttons->addButton(
        QCoreApplication::translate("PerMealView", "Summary…"), QDialogButtonBox::ActionRole);
    summary->setObjectName(QStringLiteral("SummaryBtn"));
    summary->setToolTip(QCoreApplication::translate(
        "PerMealView", "Saves a summary for your dietitian or doctor, as PDF or CSV."));
    // With no summary command set, the button does nothing.
    connect(summary, &QPushButton::clicked, this, [this] {
        if (summary_) {
            summary_();
        }
    });
    // Close, or Escape, only hides the view; it keeps its unit, targets and figures for the next
    // time it is shown.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);

    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(unitLabel);
    unitRow->addWidget(unit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(unitRow);
    layout->addWidget(table_);
    auto* note = new QLabel(
        QCoreApplication::translate("PerMealView",
                                    "Type each meal's target in the Target column; leave it empty "
                                    "for none. The figures follow a level chosen, Calc and UnDo."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The cells must exist before a current cell can be set.
    fill();
    // The keys move from a cell that is already current: the first figure of breakfast.
    table_->setCurrentCell(0, 0);
    // The dialog takes the layout's size and cannot be resized by hand; it grows and shrinks as
    // the table's contents do.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PerMealView::showFigures(const std::array<MealCounts, kMeals.size()>& counts) {
    counts_ = counts;
    fill();
}

void PerMealView::setCarbohydrate(const Carbohydrate& carbohydrate) {
    carbohydrate_ = carbohydrate;
    filling_ = true;
    unit_->setCurrentIndex(unit_->findData(carbohydrate_.unitGrams));
    filling_ = false;
    fill();
}

void PerMealView::fill() {
    // Each call replaces every item and heading, so a cell the user typed into is rewritten from
    // the stored target.
    filling_ = true;
    const QString unit = unitName(carbohydrate_.unitGrams);
    QStringList headings{QCoreApplication::translate("PerMealView", "kcal"),
                         QCoreApplication::translate("PerMealView", "Carbohydrate (g)"),
                         QCoreApplication::translate("PerMealView", "Protein (g)"),
                         QCoreApplication::translate("PerMealView", "Fat (g)"),
                         QCoreApplication::translate("PerMealView", "Carbohydrate (%1)").arg(unit),
                         QCoreApplication::translate("PerMealView", "Target (%1)").arg(unit)};
    // Each heading on two lines, its unit under it: the columns stay as narrow as their figures.
    for (QString& heading : headings) {
        // "Carbohydrate (g)" becomes "Carbohydrate" over "(g)"; a translation without " (" stays
        // on one line.
        heading.replace(QStringLiteral(" ("), QStringLiteral("\n("));
    }
    table_->setHorizontalHeaderLabels(headings);
    // Each meal's figure, and the day's, is empty where a box holds no count.
    const DayFigures figures = dayFigures(counts_, carbohydrate_.unitGrams);
    const CarbTargets targets = carbTargets(carbohydrate_.targetHalves);
    for (int row = 0; row <= kDayRow; ++row) {
        const bool day = row == kDayRow;
        const std::optional<MealFigures>& figure =
            day ? figures.day : figures.meals.at(static_cast<std::size_t>(row));
        // targets has an entry for the day row too, though the user cannot type it.
        const std::optional<std::int64_t>& target = targets.at(static_cast<std::size_t>(row));
        // A meal with a box that holds no count shows a dash, not a figure.
        const QString dash = QStringLiteral("–");
        QString units = figure ? halvesShown(figure->carbHalfUnits) : dash;
        bool off = false;
        // A figure against a target: 9 halves against 8 shows "4.5 / 4 (above)" and marks the cell
        // as off; equal halves show "4 / 4" with no word and no mark.
        if (figure && target) {
            off = figure->carbHalfUnits != *target;
            units = QCoreApplication::translate("PerMealView", "%1 / %2")
                        .arg(units, halvesShown(*target));
            if (figure->carbHalfUnits > *target) {
                units += QLatin1Char(' ') + QCoreApplication::translate("PerMealView", "(above)");
            } else if (figure->carbHalfUnits < *target) {
                units += QLatin1Char(' ') + QCoreApplication::translate("PerMealView", "(below)");
            }
        }
        // Carbohydrate and protein come as decigrams divided by 10; fat keeps its tenth, in the
        // user's notation.
        const QString cells[kColumnCount] = {
            figure ? QString::number(figure->kcal) : dash,
            figure ? QString::number(figure->carbDecigrams / 10) : dash,
            figure ? QString::number(figure->proteinDecigrams / 10) : dash,
            figure ? inLocaleNotation(tenthsText(figure->fatDecigrams)) : dash,
            units,
            target ? halvesShown(*target) : QString(),
        };
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only the meal rows' Target cells can be edited.
            if (column == Target && !day) {
                flags |= Qt::ItemIsEditable;
            }
            item->setFlags(flags);
            if (column == CarbUnits && off) {
                // Off its target: said in words, and set apart in bold and colour as well.
                QFont bold = table_->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setForeground(QColor(160, 0, 0));
            }
            table_->setItem(row, column, item);
        }
    }
    filling_ = false;
}

// An entry that is refused leaves the stored target as it was; the fill after it puts that stored
// target back in the cell. A valid entry is shown in the user's notation, so "4.50" becomes 4.5,
// or 4,5 with a decimal comma.
void PerMealView::targetEdited(int row) {
    const QString typed = table_->item(row, Target)->text();
    const TypedTarget target = typedTarget(typed);
    if (!target.valid) {
        dialogs_.beep();
        dialogs_.show(
            {.text = QCoreApplication::translate(
                         "PerMealView",
                         "\"%1\" is no target: type a number of units in steps of one half, "
                         "such as 3 or 4.5, or leave it empty.")
                         .arg(typed)
                         .toStdString()});
    } else {
        carbohydrate_.targetHalves.at(static_cast<std::size_t>(row)) = target.halves;
    }
    fill();
    // changed_ runs for every valid entry, even one equal to the target already stored, and never
    // for a refused one.
    if (changed_ && target.valid) {
        changed_();
    }
}

} // namespace corvanta
