#pragma once

#include "handlers/Gradient.h"
#include "windows/FormWindow.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

namespace corvanta {

class Dialogs;
class Program;

// The background window: maximized behind the other windows, painted in a blue gradient.
// What PaintGradient draws is kept as a list of filled boxes, the window's persistent drawing,
// which it shows again whenever it is exposed. What a later box covers is cut from the earlier
// ones, so the list stays as small as one gradient.
class BackgroundWindow : public FormWindow, public DrawingSurface {
public:
    BackgroundWindow(Dialogs& dialogs, Program& program, QWidget* parent = nullptr);

    // The title screen, which the load step shows.
    void setTitleScreen(FormWindow* titleScreen) { titleScreen_ = titleScreen; }
    // The window in front of the background (the title screen, later the planner window), which
    // is raised and activated again whenever the background is activated or clicked: a window
    // manager that ignores the hint to keep the background below must not hide it.
    void setFrontWindow(std::function<QWidget*()> front) { frontWindow_ = std::move(front); }
    // The drawing as it shows on the window's client area.
    QImage surface() const;
    std::size_t drawnBoxes() const { return drawing_.size(); }

    double outerWidthTwips() const override;
    double outerHeightTwips() const override;
    void fillBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                 Rgb colour) override;

protected:
    void formLoad() override;
    void present() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Dialogs& dialogs_;
    Program& program_;
    FormWindow* titleScreen_ = nullptr;
    std::function<QWidget*()> frontWindow_;
    struct FilledBox {
        QRect box;
        QColor colour;
    };
    std::vector<FilledBox> drawing_;
};

} // namespace corvanta
