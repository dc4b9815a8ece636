#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

class QButtonGroup;
class QLineEdit;

namespace corvanta {

class MealsWindow;

// A place in the Program grid as the keyboard moves through it: its row, and its column, the
// result figures standing as one more column to the right of the grid's.
struct PanePlace {
    int row;
    int column;
};

// The planner window's keys beyond Tab. Return and Enter press the focused command button, as
// Space does. On the level strip the arrow keys, Home and End choose a level, whether or not one
// is chosen yet. F6, the desktop's key for the next pane, moves the focus into the Program
// grid, whose boxes are out of the Tab order: there the arrow keys, Home and End move from cell
// to cell, and Escape, Tab or F6 go back to where the focus was.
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
    void enterProgramPane();
    void leaveProgramPane();
    bool moveInProgramPane(PanePlace from, int key);

    MealsWindow& window_;
    QButtonGroup& levels_;
    QWidget& home_;
    QPointer<QLineEdit> paneLast_;
    QPointer<QWidget> paneReturn_;
};

} // namespace corvanta
