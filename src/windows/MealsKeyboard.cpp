/*
 * Adds the planner window's keyboard handling by filtering events on its push buttons, level
 * buttons and figure boxes. The figure areas are laid out once in a static table of panes, columns
 * and boxes, and every lookup by place or by control walks that table in the same order. F6 and
 * Shift+F6 step between panes through nextPane, which keeps where the focus came from in
 * paneReturn_ and each pane's last box in paneLast_. inPane_ says whether the focus came in that
 * way, and only then do the arrow keys, Escape and Tab act on the boxes.
 */
#include "windows/MealsKeyboard.h"

#include "core/ServingPlans.h"
#include "windows/Announcement.h"
#include "windows/MealsLayout.h"
#include "windows/MealsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace corvanta {
namespace {

// The figure areas F6 reaches, each as its columns of boxes from left to right: the Program
// grid's meal and total columns with its results as one more column, then the User plan's day
// totals with its results.
using Pane = std::vector<std::vector<Field>>;

// The Program pane gets one column per meal slot, each with one box per Program row, then its
// results column. The User pane gets its day-total column, then its results column, so it has two
// columns.
std::vector<Pane> figurePanes() {
    Pane program;
    for (MealSlot column : kColumns) {
        std::vector<Field> cells;
        cells.reserve(meals::kProgramRows.size());
        for (const meals::ProgramRow& row : meals::kProgramRows) {
            cells.push_back(Field::program(column, row.row));
        }
        program.push_back(cells);
    }
    Pane user;
    std::vector<Field> totals;
    totals.reserve(meals::kUserRows.size());
    for (const meals::UserRow& row : meals::kUserRows) {
        totals.push_back(Field::user(MealSlot::Total, row.group));
    }
    user.push_back(totals);
    for (Grid grid : {Grid::Program, Grid::User}) {
        std::vector<Field> figures;
        figures.reserve(kResults.size());
        for (Result result : kResults) {
            figures.push_back(Field::result(grid, result));
        }
        (grid == Grid::Program ? program : user).push_back(figures);
    }
    return {program, user};
}

// Built on first use and kept, so that places found by panePlace stay valid for paneField.
const std::vector<Pane>& panes() {
    static const std::vector<Pane> kPanes = figurePanes();
    return kPanes;
}

// at() throws std::out_of_range for a pane, column or row outside the table.
int columnCount(int pane) {
    return static_cast<int>(panes().at(static_cast<std::size_t>(pane)).size());
}

int rowCount(int pane, int column) {
    return static_cast<int>(
        panes().at(static_cast<std::size_t>(pane)).at(static_cast<std::size_t>(column)).size());
}

// PanePlace lists the row before the column, but the table is indexed by column first.
Field paneField(PanePlace place) {
    return panes()
        .at(static_cast<std::size_t>(place.pane))
        .at(static_cast<std::size_t>(place.column))
        .at(static_cast<std::size_t>(place.row));
}

} // namespace

// paneLast_ starts with one empty pointer per pane; a pane's entry is filled once one of its boxes
// takes the focus by F6 or the arrow keys.
MealsKeyboard::MealsKeyboard(MealsWindow& window, QButtonGroup& levels, QWidget& home)
    : QObject(&window)
    , window_(window)
    , levels_(levels)
    , home_(home)
    , paneLast_(panes().size()) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
    for (QAbstractButton* level : levels.buttons()) {
        level->installEventFilter(this);
    }
    for (const Pane& pane : panes()) {
        for (const std::vector<Field>& column : pane) {
            for (Field field : column) {
                window.box(field)->installEventFilter(this);
            }
        }
    }
    // The actions belong to the window with a window-wide context, so F6 works whichever of its
    // controls has the focus.
    auto* next = new QAction(QCoreApplication::translate("MealsWindow", "Next figures"), &window);
    next->setObjectName(QStringLiteral("programPaneAction"));
    next->setShortcut(QKeySequence(Qt::Key_F6));
    auto* previous =
        new QAction(QCoreApplication::translate("MealsWindow", "Previous figures"), &window);
    previous->setObjectName(QStringLiteral("previousPaneAction"));
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    for (QAction* action : {next, previous}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    connect(next, &QAction::triggered, this, [this] { nextPane(1); });
    connect(previous, &QAction::triggered, this, [this] { nextPane(-1); });
}

bool MealsKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The User plan's day totals are in the Tab order too: reached by Tab or a click, a box
        // keeps its own keys.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // enterPane and moveInPane use Qt::OtherFocusReason, which keeps inPane_ as it is.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason) {
            inPane_ = false;
        }
        if (const std::optional<PanePlace> place = panePlace(watched); place && inPane_) {
            paneLast_.at(static_cast<std::size_t>(place->pane)) = static_cast<QLineEdit*>(watched);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    // The keypad modifier is ignored, so the keypad's arrows count as plain; Shift, Ctrl or Alt do
    // not.
    const bool plain = (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;

    if (auto* button = qobject_cast<QPushButton*>(watched);
        button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    // QButtonGroup::id gives -1 for a control outside the group, so only level buttons with ids
    // above 0 reach chooseLevel.
    if (plain && levels_.id(qobject_cast<QAbstractButton*>(watched)) > 0) {
        return chooseLevel(watched, key);
    }
    if (const std::optional<PanePlace> place = panePlace(watched); place && inPane_) {
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            leavePanes();
            return true;
        }
        // A key that is not plain, or that moveInPane does not handle, goes on to the box.
        return plain && moveInPane(*place, key);
    }
    return false;
}

// With levels 1 to 5 and level 3 focused, Right gives 4 and Left gives 2; Right on level 5 stays
// at 5. The key is consumed even when no level changes.
bool MealsKeyboard::chooseLevel(QObject* watched, int key) {
    const int focused = levels_.id(qobject_cast<QAbstractButton*>(watched));
    int level = 0;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        level = std::min(focused + 1, kLastLevel);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        level = std::max(focused - 1, kFirstLevel);
        break;
    case Qt::Key_Home:
        level = kFirstLevel;
        break;
    case Qt::Key_End:
        level = kLastLevel;
        break;
    default:
        return false;
    }
    // The plan loads as on a click.
    QAbstractButton* chosen = levels_.button(level);
    // Skipped when the key lands on the focused level and it is already chosen, so that the plan
    // is not loaded again.
    if (chosen != nullptr && !(chosen->isChecked() && level == focused)) {
        chosen->setFocus(Qt::TabFocusReason);
        chosen->click();
    }
    return true;
}

// Walks every box of every pane, so its cost grows with the number of boxes.
std::optional<PanePlace> MealsKeyboard::panePlace(const QObject* control) const {
    if (control == nullptr) {
        return std::nullopt;
    }
    for (int pane = 0; pane < static_cast<int>(panes().size()); ++pane) {
        for (int column = 0; column < columnCount(pane); ++column) {
            for (int row = 0; row < rowCount(pane, column); ++row) {
                if (window_.box(paneField({pane, row, column})) == control) {
                    return PanePlace{pane, row, column};
                }
            }
        }
    }
    return std::nullopt;
}

// Outside a pane, F6 enters the first pane and Shift+F6 the last, and the focused control is kept
// to return to. From a pane, a step past either end leaves the panes: F6 from pane 1 gives 2,
// which is past the end.
void MealsKeyboard::nextPane(int step) {
    const std::optional<PanePlace> place =
        inPane_ ? panePlace(QApplication::focusWidget()) : std::nullopt;
    if (!place) {
        paneReturn_ = QApplication::focusWidget();
        enterPane(step > 0 ? 0 : static_cast<int>(panes().size()) - 1);
        return;
    }
    const int next = place->pane + step;
    if (next < 0 || next >= static_cast<int>(panes().size())) {
        leavePanes();
    } else {
        enterPane(next);
    }
}

// inPane_ is set before the focus moves, because the focus-in filter records the box in paneLast_
// only while it is true.
void MealsKeyboard::enterPane(int pane) {
    QLineEdit* last = paneLast_.at(static_cast<std::size_t>(pane));
    QLineEdit* cell = last != nullptr ? last : window_.box(paneField({pane, 0, 0}));
    // Not a reason that selects the box's text: a screen reader would speak the selected figure
    // before the box's name.
    inPane_ = true;
    cell->setFocus(Qt::OtherFocusReason);
}

// inPane_ is cleared first, so that a box taking the focus back is not recorded. paneReturn_ is
// empty if its control is gone, and home_ takes the focus instead.
void MealsKeyboard::leavePanes() {
    inPane_ = false;
    QWidget* back = paneReturn_ != nullptr ? paneReturn_.data() : &home_;
    back->setFocus(Qt::ShortcutFocusReason);
}

// Left, Right, Up and Down stop at the pane's edges; the key is still consumed there.
bool MealsKeyboard::moveInPane(PanePlace from, int key) {
    PanePlace to = from;
    const int lastColumn = columnCount(from.pane) - 1;
    switch (key) {
    case Qt::Key_Left:
        to.column = std::max(from.column - 1, 0);
        break;
    case Qt::Key_Right:
        to.column = std::min(from.column + 1, lastColumn);
        break;
    case Qt::Key_Up:
        to.row = std::max(from.row - 1, 0);
        break;
    case Qt::Key_Down:
        to.row = std::min(from.row + 1, rowCount(from.pane, from.column) - 1);
        break;
    case Qt::Key_Home:
        to.column = 0;
        break;
    case Qt::Key_End:
        to.column = lastColumn;
        break;
    default:
        return false;
    }
    // A row below a column's last box reaches its last box.
    to.row = std::min(to.row, rowCount(to.pane, to.column) - 1);
    window_.box(paneField(to))->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace corvanta
