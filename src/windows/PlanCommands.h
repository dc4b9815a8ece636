#pragma once

#include "core/DayPlan.h"

#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

namespace corvanta {

class Dialogs;
class MealsWindow;

// The planner window's plan file: Open (Ctrl+O), Save (Ctrl+S) and Save As (Ctrl+Shift+S), a
// plan dropped on the window or named on the command line, and the question before a plan with
// changes not saved is left. A plan opened or saved is "kept": the window's title names its
// file, with a mark while the grid differs from what the file holds.
class PlanCommands {
public:
    enum class PathQuestion { Open, SaveAs };
    // Asks the user for a file; empty when they cancel. `suggested` is the file offered first.
    using AskPath = std::function<QString(PathQuestion question, const QString& suggested)>;

    PlanCommands(MealsWindow& window, Dialogs& dialogs);

    // Asks which plan to open, after the question about a kept plan's changes; the dialog
    // starts at the kept plan's file.
    void open();
    // Opens the plan file at that path, after the question about a kept plan's changes: its
    // level, its counts and Calc's figures. A file that is not a plan is named in one message,
    // and the window keeps what it had. Returns whether the plan was opened.
    bool openFile(const QString& path);
    // Saves the User plan in the kept plan's file; asks for a file where there is none yet.
    // Returns whether the plan was written.
    bool save();
    // Asks for a file and saves the User plan in it.
    bool saveAs();

    // Whether the user lets the kept plan go: where it has changes not saved, asks Save,
    // Discard or Cancel and saves on Save. True at once without a kept plan or changes.
    bool mayLeave();
    // Whether a plan is kept and the User grid or the level differs from it.
    bool modified() const;
    // The kept plan's file; empty while no plan is kept.
    const QString& path() const { return path_; }
    // The kept plan's name, or its file's name without the extension; empty while no plan is
    // kept.
    QString planName() const;

    // Replaces the file dialogs, e.g. in tests.
    void setAskPath(AskPath ask) { askPath_ = std::move(ask); }

    // Brings the window title's changes mark up to date.
    void showWhetherModified();

private:
    bool openChecked(const QString& path);
    bool writeTo(const QString& path);
    void keep(const QString& path, const DayPlan& plan);
    QString askPath(PathQuestion question, const QString& suggested) const;
    QString suggestedName() const;
    // The plan with the window's carbohydrate unit and targets.
    DayPlan withCarbohydrate(DayPlan plan) const;

    MealsWindow& window_;
    Dialogs& dialogs_;
    AskPath askPath_;
    QString path_;
    std::optional<DayPlan> kept_;
    // What the kept plan's file holds beyond what this program reads: written back on Save.
    QJsonObject others_;
};

} // namespace corvanta
