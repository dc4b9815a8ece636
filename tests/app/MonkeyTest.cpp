/*
 * Drives the meal planner window with ten thousand seeded random clicks, typed texts and key
 * presses, with printing failing now and then, and checks that nothing ends the program and the
 * window keeps working. RandomDialogs stands in as both the message-box handler and the program:
 * it counts boxes and error reports, and its end() throws so an ending stops the run at once.
 * After the loop, the Program grid is compared with a freshly loaded plan for whichever level
 * button is on. A last level-1 calculation must still give its known totals.
 */
#include "app/Application.h"
#include "handlers/Dialogs.h"
#include "handlers/MemoryFieldModel.h"
#include "handlers/Program.h"
#include "handlers/Version.h"
#include "support/FakePrintQueue.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrinter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace corvanta {
namespace {

// Answers every box at random, except with the answers that end the program.
class RandomDialogs : public Dialogs, public Program {
public:
    // Holds the test's own generator by reference, so its answers follow the same seeded sequence
    // as the actions.
    explicit RandomDialogs(std::mt19937& random)
        : random_(random) {}

    int boxes = 0;
    int reports = 0;
    bool ended = false;

    // Counts every box. OkCancel boxes are counted as error reports and answered Ok,
    // SaveDiscardCancel boxes are cancelled, and the rest get Ok.
    Answer show(const Message& message) override {
        ++boxes;
        switch (message.buttons) {
        case Buttons::YesNo:
            // The print question may go either way; the exit question is always No.
            return message.caption == "Print?" && random_() % 2 == 0 ? Answer::Yes : Answer::No;
        case Buttons::OkCancel:
            ++reports;
            return Answer::Ok;
        case Buttons::SaveDiscardCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
    void beep() override {}
    // Sets ended before throwing, so the loop's check still sees the ending if the exception is
    // caught inside event handling.
    [[noreturn]] void end() override {
        ended = true;
        throw std::logic_error("the monkey ended the program");
    }
    std::string fileBaseName() const override { return "Corvanta"; }
    ProgramVersion version() const override { return kProgramVersion; }

private:
    std::mt19937& random_;
};

// Builds 0 to 6 characters from a pool of digits, signs, separators, letters and two non-ASCII
// characters. A length of 0 gives an empty text, for which typeText sends nothing.
QString randomText(std::mt19937& random) {
    static const QString pool = QStringLiteral("0123456789012345 .-+,eE_xyz\u00e9\u00bd%");
    QString text;
    const int length = static_cast<int>(random() % 7);
    for (int i = 0; i < length; ++i) {
        text += pool.at(static_cast<qsizetype>(random() % pool.size()));
    }
    return text;
}

// Types the text as key presses; characters beyond ASCII arrive as a keyboard layout or an input
// method would send them, as text without a key code.
void typeText(QWidget* focus, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(focus, static_cast<char>(ch.unicode()));
        } else {
            // Key_unknown carries the character only as event text. A release follows each press,
            // so the widget sees a whole keystroke.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focus, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focus, &release);
        }
    }
}

TEST(MonkeyTest, ThousandsOfRandomActionsLeaveThePlannerWindowWorking) {
    // A fixed seed makes every run repeat the same sequence of actions, so a failure can be
    // reproduced.
    std::mt19937 random(20261211);
    RandomDialogs dialogs(random);
    test::RecordingPrinter printer;
    Application application(dialogs, dialogs, printer, std::make_shared<test::FakePrintQueue>());
    MealsWindow& window = application.meals();
    window.showForm();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Every box and button but the menu's, whose popup waits for a click of its own; the menu's
    // commands have tests of their own.
    QList<QWidget*> targets;
    // findChildren walks all descendants, so boxes and buttons inside nested frames are included
    // too.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName() == QLatin1String("MenuBtn")) {
            continue;
        }
        if (qobject_cast<QLineEdit*>(widget) != nullptr ||
            qobject_cast<QAbstractButton*>(widget) != nullptr) {
            targets.append(widget);
        }
    }
    // The count pins the set of targets, so a widget added or renamed in the window shows up here
    // before any random action runs.
    ASSERT_EQ(targets.size(), 88 + 4 + 10);
    const Qt::Key keys[] = {Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Left,      Qt::Key_Right,   Qt::Key_Up,    Qt::Key_Down,
                            Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Home,  Qt::Key_End};

    constexpr int kActions = 10000;
    for (int i = 0; i < kActions; ++i) {
        // About one action in five runs with the printer failing on everything, so the print paths
        // meet both outcomes.
        printer.failEverything = random() % 5 == 0;
        // Keys go to the focused widget, or to the window when nothing holds focus.
        QWidget* focus =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        // There are four equally likely actions: a click, a typed text, a single key, or
        // select-all followed by Delete.
        switch (random() % 4) {
        case 0: {
            QWidget* target = targets.at(static_cast<qsizetype>(random() % targets.size()));
            // The click point lies inside the target. max(1, …) keeps the modulo away from zero
            // for a widget with no width or height.
            const QPoint inside(static_cast<int>(random() % std::max(1, target->width())),
                                static_cast<int>(random() % std::max(1, target->height())));
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, inside);
            break;
        }
        case 1:
            typeText(focus, randomText(random));
            break;
        case 2:
            QTest::keyClick(focus, keys[random() % std::size(keys)]);
            break;
        default:
            // Ctrl+A then Delete empties a focused line edit, giving the handlers blank boxes to
            // meet.
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focus, Qt::Key_Delete);
            break;
        }
        // The check runs after each action, so a failure points at the first action that ended the
        // program.
        ASSERT_FALSE(dialogs.ended);
    }
    EXPECT_GT(dialogs.boxes, 0);
    // At least one error report shows that texts which are not counts actually reached the
    // handlers.
    EXPECT_GT(dialogs.reports, 0) << "the monkey typed texts that are no counts";

    // The Program grid always holds the plan of the level whose button is on.
    int level = 0;
    // The highest index whose button is on wins. level stays 0 when no button is on, and then the
    // grid check is skipped.
    for (int index = 1; index <= 10; ++index) {
        level = window.isOptionOn(index) ? index : level;
    }
    if (level != 0) {
        // The reference model is loaded through the same handlers, with its own dialogs sharing
        // the generator, and holds only that level's plan.
        MemoryFieldModel reference;
        RandomDialogs quiet(random);
        MealsHandlers(reference, quiet, quiet).loadPlan(level);
        for (const Field& field : allFields()) {
            if (field.grid() == Grid::Program) {
                EXPECT_EQ(window.text(field), reference.text(field)) << field.name();
            }
        }
    }

    // And the window still answers.
    QTest::mouseClick(window.findChild<QButtonGroup*>("OptBtn")->button(1), Qt::LeftButton);
    // Level 1 was chosen just above, so the calculation must put that level's fixed totals in the
    // two boxes checked below.
    QTest::mouseClick(window.findChild<QPushButton*>("UCalcBtn"), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QLineEdit*>("UCalTxtBx")->text(), "1235");
    EXPECT_EQ(window.findChild<QLineEdit*>("UCarbTxtBx")->text(), "55");
}

} // namespace
} // namespace corvanta
