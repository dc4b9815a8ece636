#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QButtonGroup;
class QLineEdit;

namespace corvanta {

class MealsWindow;

// A place in one of the figure areas F6 reaches: the area, and the box's row and column in it.
struct PanePlace {
    int pane;
    int row;
    int column;
};

// The planner window's keys beyond Tab. Return and Enter press the focused command button, as
// Space does. On the level strip the arrow keys, Home and End choose a level, whether or not one
// is chosen yet. F6, the desktop's key for the next pane, moves the focus through the figure
// areas, whose boxes are out of the Tab order: the Program grid with its results, then the User
// plan's day totals with its results, then back to where the focus was (Shift+F6 the other way).
// In an area the arrow keys, Home and End move from box to box, and Escape or Tab go back.
class MealsKeyboard : public QObject {
public:
    // `levels` is the level strip; `home` takes the focus when leaving the grid finds no other
    // place to go back to.
    MealsKeyboard(MealsWindow& window, QButtonGroup& levels, QWidget& home);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool chooseLevel(QObject* watched, int key);
    std::optional<PanePlace> panePlace(const QObject* control) const;
    // Moves to the next figure area (or the one before), or back where the focus was.
    void nextPane(int step);
    void enterPane(int pane);
    void leavePanes();
    bool moveInPane(PanePlace from, int key);

    MealsWindow& window_;
    QButtonGroup& levels_;
    QWidget& home_;
    std::vector<QPointer<QLineEdit>> paneLast_;
    QPointer<QWidget> paneReturn_;
    // Whether the focus is in a figure area by F6 and the arrow keys, not by Tab or a click.
    bool inPane_ = false;
};

} // namespace corvanta
