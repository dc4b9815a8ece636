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
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace corvanta {
namespace {

// The Program grid as F6 reaches it: the grid's columns, then its result figures as one more
// column.
constexpr int kFiguresColumn = static_cast<int>(kColumns.size());

int paneRows(int column) {
    return static_cast<int>(column == kFiguresColumn ? kResults.size()
                                                     : meals::kProgramRows.size());
}

Field paneField(PanePlace place) {
    const auto row = static_cast<std::size_t>(place.row);
    return place.column == kFiguresColumn
               ? Field::result(Grid::Program, kResults.at(row))
               : Field::program(kColumns.at(static_cast<std::size_t>(place.column)),
                                meals::kProgramRows.at(row).row);
}

} // namespace

MealsKeyboard::MealsKeyboard(MealsWindow& window, QButtonGroup& levels, QWidget& home)
    : QObject(&window)
    , window_(window)
    , levels_(levels)
    , home_(home) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
    for (QAbstractButton* level : levels.buttons()) {
        level->installEventFilter(this);
    }
    for (int column = 0; column <= kFiguresColumn; ++column) {
        for (int row = 0; row < paneRows(column); ++row) {
            window.box(paneField({row, column}))->installEventFilter(this);
        }
    }
    auto* pane = new QAction(QCoreApplication::translate("MealsWindow", "Program grid"), &window);
    pane->setObjectName(QStringLiteral("programPaneAction"));
    pane->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    pane->setShortcutContext(Qt::WindowShortcut);
    connect(pane, &QAction::triggered, this, [this] {
        if (panePlace(QApplication::focusWidget())) {
            leaveProgramPane();
        } else {
            enterProgramPane();
        }
    });
    window.addAction(pane);
}

bool MealsKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (panePlace(watched)) {
            auto* cell = static_cast<QLineEdit*>(watched);
            paneLast_ = cell;
            describeFigure(cell);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    const bool plain = (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;

    if (auto* button = qobject_cast<QPushButton*>(watched);
        button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    if (plain && levels_.id(qobject_cast<QAbstractButton*>(watched)) > 0) {
        return chooseLevel(watched, key);
    }
    if (const std::optional<PanePlace> place = panePlace(watched)) {
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            leaveProgramPane();
            return true;
        }
        return plain && moveInProgramPane(*place, key);
    }
    return false;
}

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
    if (chosen != nullptr && !(chosen->isChecked() && level == focused)) {
        chosen->setFocus(Qt::TabFocusReason);
        chosen->click();
    }
    return true;
}

std::optional<PanePlace> MealsKeyboard::panePlace(const QObject* control) const {
    if (control == nullptr) {
        return std::nullopt;
    }
    for (int column = 0; column <= kFiguresColumn; ++column) {
        for (int row = 0; row < paneRows(column); ++row) {
            if (window_.box(paneField({row, column})) == control) {
                return PanePlace{row, column};
            }
        }
    }
    return std::nullopt;
}

void MealsKeyboard::enterProgramPane() {
    paneReturn_ = QApplication::focusWidget();
    QLineEdit* cell = paneLast_ != nullptr ? paneLast_.data() : window_.box(paneField({0, 0}));
    // Not a reason that selects the box's text: a screen reader would speak the selected figure
    // before the box's name.
    cell->setFocus(Qt::OtherFocusReason);
}

void MealsKeyboard::leaveProgramPane() {
    QWidget* back = paneReturn_ != nullptr ? paneReturn_.data() : &home_;
    back->setFocus(Qt::ShortcutFocusReason);
}

bool MealsKeyboard::moveInProgramPane(PanePlace from, int key) {
    PanePlace to = from;
    switch (key) {
    case Qt::Key_Left:
        to.column = std::max(from.column - 1, 0);
        break;
    case Qt::Key_Right:
        to.column = std::min(from.column + 1, kFiguresColumn);
        break;
    case Qt::Key_Up:
        to.row = std::max(from.row - 1, 0);
        break;
    case Qt::Key_Down:
        to.row = std::min(from.row + 1, paneRows(from.column) - 1);
        break;
    case Qt::Key_Home:
        to.column = 0;
        break;
    case Qt::Key_End:
        to.column = kFiguresColumn;
        break;
    default:
        return false;
    }
    // A row below the last figure reaches the last figure.
    to.row = std::min(to.row, paneRows(to.column) - 1);
    window_.box(paneField(to))->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace corvanta
