#pragma once

#include "windows/FormWindow.h"

#include <functional>

class QPushButton;

namespace corvanta {

class Dialogs;
class Program;

// The title screen: the program's title, its version box and the OK button that opens the
// planner window.
class IntroWindow : public FormWindow {
public:
    IntroWindow(Dialogs& dialogs, Program& program, QWidget* parent = nullptr);

    // The background window, shown by the load step.
    void setBackground(FormWindow* background) { background_ = background; }
    // Where to find the planner window, which OK shows.
    void setPlannerWindow(std::function<FormWindow&()> planner) { handlers_ = std::move(planner); }

    void cmdOK_Click();

    // A dialog to screen readers, so that they read its title and text when it opens.
    QAccessible::Role accessibleRole() const override { return QAccessible::Dialog; }

protected:
    void formLoad() override;
    void present() override;
    void showEvent(QShowEvent* event) override;

private:
    Dialogs& dialogs_;
    Program& program_;
    bool versionFitted_ = false;
    int waitsForBackground_ = 0;
    FormWindow* background_ = nullptr;
    std::function<FormWindow&()> handlers_;
};

} // namespace corvanta
