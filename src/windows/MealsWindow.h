#pragma once

#include "handlers/FieldModel.h"
#include "handlers/MealsHandlers.h"
#include "windows/FormWindow.h"
#include "windows/PerMealView.h"

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace corvanta {

class Announcement;
class Dialogs;
class PlanCommands;
class Program;

// The planner window: the calorie-level strip, the Program and User grids with their result
// boxes, and the Print, Done, Calc and UnDo buttons. It is the Qt implementation of the field
// model: each box is a QLineEdit whose objectName is the box's name. What Print does is given
// from outside, by whoever owns the printed sheet.
class MealsWindow : public FormWindow, public FieldModel {
public:
    MealsWindow(Dialogs& dialogs, Program& program, QWidget* parent = nullptr);
    ~MealsWindow() override;
    MealsWindow(const MealsWindow&) = delete;
    MealsWindow& operator=(const MealsWindow&) = delete;

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    bool calorieSelected() const override { return calorieSelected_; }
    void setCalorieSelected(bool chosen) override { calorieSelected_ = chosen; }
    bool isOptionOn(int index) const override;
    void selectOption(int index) override;

    MealsHandlers& handlers() { return handlers_; }
    const MealsHandlers& handlers() const { return handlers_; }
    // The plan file: Open, Save, Save As, and the question before leaving a plan with changes.
    PlanCommands& plans() { return *plans_; }
    QLineEdit* box(Field field) const { return boxes_.at(field.index()); }

    // The handler of the Print button.
    void setPrintCommand(std::function<void()> command) { printCommand_ = std::move(command); }
    // What Done and closing the window do: with a plan kept and changed, the question Save,
    // Discard or Cancel, the program ending unless the user cancels; otherwise Done's question.
    void done();
    // Opens that plan file once the window has been loaded and shown.
    void openWhenShown(const QString& path) { planOnShow_ = path; }

    // What Ctrl+P does, "Print to…" in the Print button's menu: print to a printer or a PDF file
    // the user chooses.
    void setPrintToCommand(std::function<void()> command) { printToCommand_ = std::move(command); }
    // What Ctrl+E does, "Save as PDF…" in the Print button's menu.
    void setSaveAsPdfCommand(std::function<void()> command) {
        saveAsPdfCommand_ = std::move(command);
    }
    // What the Summary button of the Per meal view does.
    void setSummaryCommand(std::function<void()> command) { summaryCommand_ = std::move(command); }

    // The Per meal view (Ctrl+M), made when it is first opened; its unit and targets.
    void togglePerMeal();
    PerMealView* perMeal() const { return perMeal_; }
    const PerMealView::Carbohydrate& carbohydrate() const { return carbohydrate_; }
    void setCarbohydrate(const PerMealView::Carbohydrate& carbohydrate);
    // Each meal's boxes read as Calc reads them; none for a box that holds no count.
    std::array<MealCounts, kMeals.size()> mealCounts() const;
    // Brings the Per meal view up to date with the boxes: after a level is chosen, UnDo, Calc
    // and a plan opened.
    void figuresChanged();

    // The calorie level whose option button is on; 0 while none is.
    int chosenLevel() const;
    // The decimal marks the user's locale lets the counts carry.
    DecimalMarks decimalMarks() const { return marks_; }

    // The announcement screen readers hear after a plan load and after Calc.
    const Announcement& announcement() const { return *announcement_; }
    // Tells the user something that has happened, e.g. where a file was saved: screen readers
    // speak it, and it shows for a few seconds beside the Print button.
    void tell(const QString& text);

protected:
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildTopControls();
    void buildCalorieStrip(QWidget* strip);
    void buildUserGrid(QGroupBox* frame);
    void buildProgramGrid(QGroupBox* frame);
    void buildResults(QGroupBox* frame, Grid grid);
    void buildTabOrder();
    // The one way a box is made: named, placed, described for screen readers, and display-only
    // unless the user types into it.
    void addBox(QWidget* frame, Field field, QRect geometry, const QString& description);
    // The figures of a grid's result boxes, as one sentence.
    QString summary(Grid grid) const;
    // The first of the User grid's meal boxes, in the Tab order, that holds no count; none where
    // each does.
    QLineEdit* firstMealBoxWithoutCount() const;

    void buildSheetActions();
    void buildMenu();
    // Takes a drag of files, and opens the first on a drop; whether the event was one.
    bool takeFileDrag(QEvent* event);
    void buildButtonShortcuts();
    // Fits each kind of caption (row labels, column headings, result captions, buttons) to its
    // room with one size for the kind.
    void fitCaptionKinds();
    // Where the screen's available area cannot hold the whole window (a large scale, a small
    // screen), makes the window as large as it can be; its page then scrolls.
    void fitToScreen();
    static void restCursor(QLineEdit* box, Field field);

    DecimalMarks marks_;
    MealsHandlers handlers_;
    Program& program_;
    std::unique_ptr<PlanCommands> plans_;
    QString planOnShow_;
    QWidget* page_ = nullptr;
    std::function<void()> printCommand_;
    std::function<void()> printToCommand_;
    std::function<void()> saveAsPdfCommand_;
    std::function<void()> summaryCommand_;
    PerMealView* perMeal_ = nullptr;
    PerMealView::Carbohydrate carbohydrate_;
    Dialogs& dialogs_;
    Announcement* announcement_ = nullptr;
    std::array<QLineEdit*, kFieldCount> boxes_{};
    QButtonGroup* options_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* calc_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* menu_ = nullptr;
    QAction* printTo_ = nullptr;
    QAction* saveAsPdf_ = nullptr;
    bool calorieSelected_ = false;
};

} // namespace corvanta
