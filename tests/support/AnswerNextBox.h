#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace corvanta::test {

// Hands the next modal dialog of the kind `Dialog` to `act` as soon as it is up. It looks for it
// from the event loop, every few milliseconds: whatever loop runs first (the dialog's own, or
// one the handler spins while it waits for something else), the dialog is caught once it is
// shown, and never waited for from inside a loop it has to outlast. It stops looking after
// `patience` milliseconds or when the test that asked ends, so that it never answers another
// test's dialog.
template <typename Dialog>
void onNextModal(std::function<void(Dialog&)> act, int patience = 30000) {
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QObject::connect(poll, &QTimer::timeout,
                     [poll, test, act = std::move(act), deadline = QDeadlineTimer(patience)] {
                         auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                         const bool sameTest =
                             ::testing::UnitTest::GetInstance()->current_test_info() == test;
                         if (dialog == nullptr && sameTest && !deadline.hasExpired()) {
                             return;
                         }
                         poll->stop();
                         poll->deleteLater();
                         if (dialog != nullptr && sameTest) {
                             act(*dialog);
                         }
                     });
    poll->start();
}

// Answers the next modal message box with `answer`, after handing the box to `look` (if given)
// to note what it shows. Returns nothing and fails nothing itself: a caller that expects a box
// checks what `look` saw.
inline void answerNextBox(QMessageBox::StandardButton answer,
                          std::function<void(QMessageBox&)> look = {}) {
    onNextModal<QMessageBox>([answer, look = std::move(look)](QMessageBox& box) {
        if (look) {
            look(box);
        }
        box.button(answer)->click();
    });
}

} // namespace corvanta::test
