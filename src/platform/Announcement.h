#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvanta {

// A line that screen readers speak as a notification without the keyboard focus moving: a
// tiny child widget whose accessible role is a notification, renamed and shown again for each
// announcement. Nothing of it is visible.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget* parent);

    // Speaks the text now.
    void announce(const QString& text);
    // Speaks a text after the given delay, once the screen reader has caught up with the events
    // of what just changed; a later announcement replaces one still waiting. The text is made
    // when it is spoken, so that asking costs the caller nothing.
    void announceAfter(int milliseconds, std::function<QString()> text);

    // What was announced last.
    QString lastAnnounced() const { return lastAnnounced_; }

private:
    QString lastAnnounced_;
    std::function<QString()> pending_;
    QTimer delay_;
};

// Gives the program's windows and announcements their roles for screen readers: a window is a
// frame with its caption as its name, a dialog-like window a dialog, an announcement a
// notification. Call once, after the QApplication exists.
void installAccessibleRoles();

} // namespace corvanta
