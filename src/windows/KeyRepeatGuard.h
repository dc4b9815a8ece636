#pragma once

#include <QObject>

namespace corvanta {

// Keeps a held key from pressing buttons again and again. While Return, Enter or Space is held,
// the key repeats; a repeat neither presses a button again nor answers the question box the
// first press opened. Text boxes still take repeated spaces. Under X11 Qt does not always mark a
// repeat as one: a press carrying the same time stamp as the release of the same key just
// before it is a repeat too. Installed on the application, it watches every window.
class KeyRepeatGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace corvanta
