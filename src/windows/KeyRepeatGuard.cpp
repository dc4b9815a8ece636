/*
 * Watches Return, Enter and Space on the way to any receiver it is installed on. Each release of
 * these keys is remembered with its time stamp. A press counts as a repeat when Qt marks it as
 * one, or when it repeats the key and time stamp of the release just before it. Repeats are
 * swallowed, except where the receiver takes text.
 */
#include "windows/KeyRepeatGuard.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace corvanta {
namespace {

bool pressesButtons(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool takesText(const QObject* receiver) {
    return qobject_cast<const QLineEdit*>(receiver) != nullptr ||
           qobject_cast<const QTextEdit*>(receiver) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(receiver) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(receiver) != nullptr;
}

} // namespace

bool KeyRepeatGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!pressesButtons(key->key())) {
        return false;
    }
    if (type == QEvent::KeyRelease) {
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
        // A repeat's release, where Qt marks it, presses nothing either.
        return key->isAutoRepeat() && !takesText(watched);
    }
    // A Space press stamped 5000 straight after a Space release stamped 5000 is a repeat; a stamp
    // of 0 never matches, as it carries no time.
    const bool repeat =
        key->isAutoRepeat() ||
        (key->timestamp() != 0 && key->key() == releasedKey_ && key->timestamp() == releasedAt_);
    return repeat && !takesText(watched);
}

} // namespace corvanta
