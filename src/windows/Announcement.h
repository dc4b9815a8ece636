#pragma once

#include <QAccessible>
#include <QTimer>
#include <QWidget>

class QLineEdit;

namespace corvanta {

// A line that screen readers speak as a notification without the keyboard focus moving: a
// tiny child widget whose accessible role is a notification, renamed and shown again for each
// announcement. Nothing of it is visible.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget* parent);

    // Speaks the text now; while a message box waits for its answer, once it is answered.
    void announce(const QString& text);

    // What was announced last.
    QString lastAnnounced() const { return lastAnnounced_; }

private:
    QString lastAnnounced_;
    QString pending_;
    QTimer delay_;
};

// While it lives, screen readers are not told of the text changes of boxes (line edits) that do
// not have the keyboard focus, nor of any box's selection dropped: a handler that rewrites dozens
// of boxes would otherwise send hundreds of events, and a screen reader swamped by them drops
// what comes next, the announcement of the new figures. Each box's text is read afresh when the
// focus reaches it.
class QuietBoxes {
public:
    QuietBoxes();
    ~QuietBoxes();
    QuietBoxes(const QuietBoxes&) = delete;
    QuietBoxes& operator=(const QuietBoxes&) = delete;

private:
    QAccessible::UpdateHandler before_;
};

// The property that marks a line edit as one of the planner's figure boxes, read by screen
// readers through BoxAccessible.
inline constexpr const char* kFigureBox = "corvantaFigureBox";

// Gives the program's windows and announcements their roles for screen readers: a window is a
// frame with its caption as its name, a dialog-like window a dialog, an announcement a
// notification. Call once, after the QApplication exists.
void installAccessibleRoles();

} // namespace corvanta
