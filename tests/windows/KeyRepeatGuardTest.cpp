#include "windows/KeyRepeatGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

// A window with a button and a text box, the guard installed as the program installs it.
class KeyRepeatGuardTest : public ::testing::Test {
protected:
    KeyRepeatGuardTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(box);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QApplication::instance()->installEventFilter(&guard);
        window.show();
    }
    ~KeyRepeatGuardTest() override { QApplication::instance()->removeEventFilter(&guard); }

    // Sends a key event as the windowing system delivers it.
    static void send(QWidget* to, QEvent::Type type, int key, quint64 time, bool repeat = false) {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(to, &event);
    }

    KeyRepeatGuard guard;
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Print"));
    QLineEdit* box = new QLineEdit;
    int clicks = 0;
};

TEST_F(KeyRepeatGuardTest, AHeldSpacePressesTheButtonOnce) {
    struct Case {
        const char* what;
        bool marked; // whether Qt marks the repeats as such
    };
    for (const Case c :
         {Case{"repeats marked", true}, Case{"repeats unmarked, as X11 may", false}}) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        // Held: a press, then release and press pairs that share their time stamps, then the
        // real release.
        send(button, QEvent::KeyPress, Qt::Key_Space, 1000);
        for (quint64 time = 1500; time <= 3000; time += 33) {
            send(button, QEvent::KeyRelease, Qt::Key_Space, time, c.marked);
            send(button, QEvent::KeyPress, Qt::Key_Space, time, c.marked);
        }
        send(button, QEvent::KeyRelease, Qt::Key_Space, 3100);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(KeyRepeatGuardTest, EachDeliberatePressCountsAndTextBoxesTakeRepeats) {
    for (quint64 time : {5000, 5200, 5400}) {
        send(button, QEvent::KeyPress, Qt::Key_Space, time);
        send(button, QEvent::KeyRelease, Qt::Key_Space, time + 80);
    }
    EXPECT_EQ(clicks, 3);

    box->setFocus();
    send(box, QEvent::KeyPress, Qt::Key_Space, 6000);
    send(box, QEvent::KeyPress, Qt::Key_Space, 6500, true);
    send(box, QEvent::KeyPress, Qt::Key_Space, 6533, true);
    EXPECT_EQ(box->text(), QStringLiteral("   "));
}

TEST_F(KeyRepeatGuardTest, ARepeatOfReturnReachesNoWidget) {
    // Return presses the planner's buttons and answers question boxes on its press.
    int seen = 0;
    struct Counter : QObject {
        int* seen;
        explicit Counter(int* count)
            : seen(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            *seen += event->type() == QEvent::KeyPress ? 1 : 0;
            return false;
        }
    } counter(&seen);
    button->installEventFilter(&counter);
    send(button, QEvent::KeyPress, Qt::Key_Return, 7000);
    send(button, QEvent::KeyRelease, Qt::Key_Return, 7500);
    send(button, QEvent::KeyPress, Qt::Key_Return, 7500);
    send(button, QEvent::KeyPress, Qt::Key_Return, 7533, true);
    send(button, QEvent::KeyRelease, Qt::Key_Return, 7600);
    send(button, QEvent::KeyPress, Qt::Key_Return, 9000);
    EXPECT_EQ(seen, 2) << "the first press and the deliberate one";
}

} // namespace
} // namespace corvanta
