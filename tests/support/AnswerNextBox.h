#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace corvanta::test {

// Answers the next modal message box with `answer` as soon as the event loop runs, after
// handing the box to `look` (if given) to note what it shows. Returns nothing and fails nothing
// itself: a caller that expects a box checks what `look` saw.
inline void answerNextBox(QMessageBox::StandardButton answer,
                          std::function<void(QMessageBox&)> look = {}) {
    QTimer::singleShot(0, [answer, look = std::move(look)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (look) {
            look(*box);
        }
        box->button(answer)->click();
    });
}

} // namespace corvanta::test
