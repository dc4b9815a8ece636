/*
 * Opens and saves plan files for the planner window, remembering the file's path and the plan as
 * last read or written, which modified() compares against the boxes. open and openFile first pass
 * mayLeave, which asks whether to save the changes; openChecked reads the file, loads it into the
 * handlers, sets the unit and targets, brings the Per meal view up to date and keeps the plan.
 * save writes to the kept path, or goes to saveAs when there is none; writeTo adds the unit,
 * targets and save time, writes the whole file and keeps what it wrote. keep renames the window
 * and sets its changes mark.
 */
#include "windows/PlanCommands.h"

#include "core/ServingPlans.h"
#include "handlers/Dialogs.h"
#include "handlers/MealsHandlers.h"
#include "plans/PlanFile.h"
#include "windows/Announcement.h"
#include "windows/FileQuestion.h"
#include "windows/MealsWindow.h"
#include "windows/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace corvanta {
namespace {

// The time of a save as ISO 8601 writes it, with the local offset from UTC.
std::string now() {
    const QDateTime local = QDateTime::currentDateTime();
    // The offset from UTC is made explicit, so the text carries it.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

// The same plan, as far as the file goes: its level, its counts, its unit and targets.
bool samePlan(const DayPlan& one, const DayPlan& other) {
    // The name and save time are left out, so they alone never make a plan count as changed.
    return one.level == other.level && one.servings == other.servings &&
           one.carbUnitGrams == other.carbUnitGrams &&
           one.carbTargetHalves == other.carbTargetHalves;
}

} // namespace

PlanCommands::PlanCommands(MealsWindow& window, Dialogs& dialogs)
    : window_(window)
    , dialogs_(dialogs) {}

void PlanCommands::open() {
    // Asked before the file dialog, so the user can cancel before choosing a file.
    if (!mayLeave()) {
        return;
    }
    const QString path = askPath(PathQuestion::Open, path_);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) {
        openChecked(path);
    }
}

bool PlanCommands::openFile(const QString& path) {
    // The file is not read when the user cancels leaving the current plan.
    return mayLeave() && openChecked(path);
}

bool PlanCommands::openChecked(const QString& path) {
    const PlanReading reading = readPlanFile(path);
    // A file that cannot be read leaves the window, the path and the kept plan as they were.
    if (!reading.plan) {
        dialogs_.beep();
        dialogs_.show({.text = cannotOpenPlanMessage(path, reading.problem).toStdString(),
                       .icon = Icon::Exclamation});
        return false;
    }
    {
        const QuietBoxes quiet;
        window_.handlers().openPlan(*reading.plan);
    }
    // A file with no unit gets the locale's unit; its targets are taken as they are.
    PerMealView::Carbohydrate carbohydrate{
        reading.plan->carbUnitGrams.value_or(PerMealView::localeUnitGrams()),
        reading.plan->carbTargetHalves};
    window_.setCarbohydrate(carbohydrate);
    // The view is brought up to date after the unit is set, so its figures use the plan's unit.
    window_.figuresChanged();
    // The file's other contents, written back with the plan on each save.
    others_ = reading.others;
    // Kept with the window's unit and targets, so modified() compares like with like and a plan
    // just opened counts as unchanged.
    keep(path, withCarbohydrate(*reading.plan));
    // Without a name in the file, "week.corvanta" is named "week".
    const QString name = reading.plan->name.empty() ? QFileInfo(path).completeBaseName()
                                                    : QString::fromStdString(reading.plan->name);
    window_.tell(QCoreApplication::translate("PlanCommands", "Plan opened: %1, %2 kcal")
                     .arg(name)
                     .arg(dailyTargetKcal(reading.plan->level)));
    return true;
}

bool PlanCommands::save() {
    // A plan never opened or saved has no path: Save goes to Save As.
    if (path_.isEmpty()) {
        return saveAs();
    }
    return writeTo(path_);
}

bool PlanCommands::saveAs() {
    // Refused before a level is chosen, before any dialog.
    if (!window_.calorieSelected()) {
        // Called only for what it does when no level is chosen; its result is dropped and nothing
        // is saved.
        window_.handlers().planToSave();
        return false;
    }
    const QString path = askPath(PathQuestion::SaveAs, suggestedName());
    return !path.isEmpty() && writeTo(path);
}

bool PlanCommands::writeTo(const QString& path) {
    std::optional<DayPlan> plan = window_.handlers().planToSave();
    if (!plan) {
        // The box that holds no count takes the focus, so that the user can put it right.
        std::optional<MealBox> unread;
        // Reads the boxes again only to learn which box holds no count.
        window_.handlers().userPlan(&unread);
        if (unread) {
            window_.box(Field::user(unread->meal, unread->group))->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    // The kept plan's name carries over, so Save and Save As keep it.
    if (kept_) {
        plan->name = kept_->name;
    }
    *plan = withCarbohydrate(*plan);
    plan->saved = now();
    // The reason is empty on success; on failure the path and kept plan stay as they were.
    const QString reason = writeWholeFile(path, planToJson(*plan, others_));
    if (!reason.isEmpty()) {
        dialogs_.beep();
        dialogs_.show({.text = QCoreApplication::translate("PlanCommands",
                                                           "The plan could not be saved as %1: %2")
                                   .arg(QDir::toNativeSeparators(path), reason)
                                   .toStdString(),
                       .icon = Icon::Exclamation});
        return false;
    }
    // Kept only after the file is written, so the title and mark follow the new file.
    keep(path, *plan);
    window_.tell(QCoreApplication::translate("PlanCommands", "The plan was saved as %1.")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return true;
}

void PlanCommands::keep(const QString& path, const DayPlan& plan) {
    // Made absolute, so the title and later saves do not depend on the working folder.
    path_ = QFileInfo(path).absoluteFilePath();
    kept_ = plan;
    // "[*]" is where the title shows its mark while the plan has changes not saved.
    window_.setWindowTitle(QStringLiteral("%1[*] - %2")
                               .arg(QFileInfo(path_).fileName(),
                                    QCoreApplication::translate("MealsWindow", "Meal Planner")));
    showWhetherModified();
}

QString PlanCommands::planName() const {
    if (!kept_) {
        return {};
    }
    return kept_->name.empty() ? QFileInfo(path_).completeBaseName()
                               : QString::fromStdString(kept_->name);
}

// With no plan kept, nothing counts as changed; boxes that cannot be read count as a change.
bool PlanCommands::modified() const {
    if (!kept_) {
        return false;
    }
    const std::optional<DayPlan> now = window_.handlers().userPlan();
    return !now || !samePlan(withCarbohydrate(*now), *kept_);
}

void PlanCommands::showWhetherModified() {
    // Set only when it changes: setting it renames the window, which screen readers hear of.
    const bool changed = modified();
    if (window_.isWindowModified() != changed) {
        window_.setWindowModified(changed);
    }
}

DayPlan PlanCommands::withCarbohydrate(DayPlan plan) const {
    plan.carbUnitGrams = window_.carbohydrate().unitGrams;
    plan.carbTargetHalves = window_.carbohydrate().targetHalves;
    return plan;
}

// Whether the caller may go on: after Save only if the save succeeded (a cancelled Save As is a
// no), after Discard yes, after Cancel or any other answer no.
bool PlanCommands::mayLeave() {
    if (!modified()) {
        return true;
    }
    dialogs_.beep();
    const Answer answer = dialogs_.show(
        {.text = QCoreApplication::translate(
                     "PlanCommands",
                     "The plan %1 has changes that are not saved. Save them before you leave it?")
                     .arg(QFileInfo(path_).fileName())
                     .toStdString(),
         .buttons = Buttons::SaveDiscardCancel});
    switch (answer) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

QString PlanCommands::suggestedName() const {
    if (!path_.isEmpty()) {
        // A plan kept is suggested under its own path.
        return path_;
    }
    // Otherwise a file in the documents folder, named with the daily kcal of the chosen level in
    // place of %1.
    return QDir(documentsFolder())
        .filePath(QCoreApplication::translate("PlanCommands", "meal-plan-%1kcal.corvanta")
                      .arg(dailyTargetKcal(window_.chosenLevel())));
}

QString PlanCommands::askPath(PathQuestion question, const QString& suggested) const {
    // A function set in askPath_ takes the place of the file dialog.
    if (askPath_) {
        return askPath_(question, suggested);
    }
    const bool opening = question == PathQuestion::Open;
    const QString suffix = QLatin1String(kPlanFileSuffix);
    return askFilePath(
        &window_,
        {.title = opening ? QCoreApplication::translate("PlanCommands", "Open a meal plan")
                          : QCoreApplication::translate("PlanCommands", "Save the meal plan as"),
         .objectName =
             opening ? QStringLiteral("OpenPlanDialog") : QStringLiteral("SavePlanDialog"),
         .filters = {QCoreApplication::translate("PlanCommands", "Meal plans (*.%1)").arg(suffix),
                     QCoreApplication::translate("PlanCommands", "All files (*)")},
         .suffixes = {suffix, suffix},
         .folder = suggested.isEmpty() ? QString() : QFileInfo(suggested).absolutePath(),
         // Saving, the name the plan is saved under; opening, the plan's own file, if any.
         .fileName = suggested.isEmpty() ? QString() : QFileInfo(suggested).fileName(),
         .opening = opening});
}

} // namespace corvanta
