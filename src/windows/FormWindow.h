#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>

namespace corvanta {

// A top-level window of the program. It is created once and hidden rather than destroyed.
// showForm() loads it first if it has never been loaded (running its load step exactly once),
// then makes it visible in front. A window whose load step is still running is shown when that
// step ends, not before: so when two windows show each other from their load steps, the one
// shown first is the one whose load step finished first, and the other one comes up in front
// of it.
class FormWindow : public QWidget {
public:
    using QWidget::QWidget;

    void showForm();

    // Centres the window on its screen by its outer size once more, as soon as the window
    // manager has given it its frame: before the window is first shown, its outer size is its
    // client size. Where the frame is already known, or the platform has none, nothing happens.
    void centreAgainWhenFramed() { centreWhenFramed_ = true; }

    // What closing the window from its title bar does instead of closing it. The windows are
    // never destroyed: the program ends only through its own questions.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // What screen readers take the window for: a frame, unless a window says otherwise.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Window; }

protected:
    // The window's load step, run before it is first shown.
    virtual void formLoad() {}
    // Makes the window visible; a maximized window overrides this.
    virtual void present() { show(); }
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool centreWhenFramed_ = false;
    enum class LoadState { NotLoaded, Loading, Loaded };
    LoadState loadState_ = LoadState::NotLoaded;
    std::function<void()> closeHandler_;
};

} // namespace corvanta
