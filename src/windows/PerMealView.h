#pragma once

#include "core/MealFigures.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace corvanta {

class Dialogs;

// A figure written with a decimal point ("4.5") in the user's notation: "4,5" where the locale
// writes a decimal comma.
QString inLocaleNotation(const std::string& figure);

// The "Per meal" view beside the planner: for breakfast, lunch, dinner, snack and the day, the
// kcal, the grams of carbohydrate, protein and fat and the carbohydrate in the unit the user
// counts in, against each meal's target. The unit and the targets are set here; the figures
// come from the planner's meal boxes, read as Calc reads them, whenever the planner says they
// changed. A window of its own, so that the planner's controls and Tab order stay as they are.
class PerMealView : public QDialog {
public:
    // The unit and the targets as the user set them.
    struct Carbohydrate {
        int unitGrams = kDefaultCarbUnitGrams;
        std::array<std::optional<int>, kMeals.size()> targetHalves{};

        bool operator==(const Carbohydrate&) const = default;
    };

    PerMealView(Dialogs& dialogs, QWidget* planner);

    // Shows the figures of these counts (each meal's boxes read as Calc reads them).
    void showFigures(const std::array<MealCounts, kMeals.size()>& counts);

    const Carbohydrate& carbohydrate() const { return carbohydrate_; }
    // Sets the unit and the targets, e.g. those of a plan opened.
    void setCarbohydrate(const Carbohydrate& carbohydrate);

    // What runs when the user changes the unit or a target.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // What the Summary button does.
    void setSummaryCommand(std::function<void()> command) { summary_ = std::move(command); }

    // The unit the user's locale counts in: 10 g in Spain, 15 g elsewhere.
    static int localeUnitGrams();
    // The name of a unit in the user's language, e.g. "exchanges of 15 g".
    static QString unitName(int grams);

private:
    void fill();
    void targetEdited(int row);

    Dialogs& dialogs_;
    Carbohydrate carbohydrate_;
    std::array<MealCounts, kMeals.size()> counts_{};
    std::function<void()> changed_;
    std::function<void()> summary_;
    QComboBox* unit_ = nullptr;
    QTableWidget* table_ = nullptr;
    bool filling_ = false;
};

} // namespace corvanta
