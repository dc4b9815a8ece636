#include "windows/BackgroundWindow.h"

#include "handlers/ErrorTrap.h"
#include "handlers/Twips.h"
#include "windows/Colours.h"
#include "windows/QtWindowPlacement.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace corvanta {
namespace {

const QColor kBeforeFirstPaint(192, 255, 192);

// The part of `earlier` that `cover` leaves showing, where that is one box (or none); where the
// uncovered part would take two boxes or more, `earlier` whole.
QRect uncovered(const QRect& earlier, const QRect& cover) {
    if (!earlier.intersects(cover)) {
        return earlier;
    }
    if (cover.contains(earlier)) {
        return {};
    }
    const bool fullWidth = cover.left() <= earlier.left() && cover.right() >= earlier.right();
    const bool fullHeight = cover.top() <= earlier.top() && cover.bottom() >= earlier.bottom();
    if (fullWidth) {
        const bool above = earlier.top() < cover.top();
        const bool below = earlier.bottom() > cover.bottom();
        if (above && !below) {
            return earlier.adjusted(0, 0, 0, cover.top() - 1 - earlier.bottom());
        }
        if (below && !above) {
            return earlier.adjusted(0, cover.bottom() + 1 - earlier.top(), 0, 0);
        }
    }
    if (fullHeight) {
        const bool left = earlier.left() < cover.left();
        const bool right = earlier.right() > cover.right();
        if (left && !right) {
            return earlier.adjusted(0, 0, cover.left() - 1 - earlier.right(), 0);
        }
        if (right && !left) {
            return earlier.adjusted(cover.right() + 1 - earlier.left(), 0, 0, 0);
        }
    }
    return earlier;
}

} // namespace

BackgroundWindow::BackgroundWindow(Dialogs& dialogs, Program& program, QWidget* parent)
    // Kept below the other windows, and never taking the keyboard: clicking it or picking it in
    // a task bar must not raise it over the title screen or the planner window, nor take Enter
    // from them.
    : FormWindow(parent, Qt::Window | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
    , dialogs_(dialogs)
    , program_(program) {
    setObjectName(QStringLiteral("Backgrnd"));
    setWindowTitle(QStringLiteral("Zuduzaduv"));
    setBackgroundColour(this, kBeforeFirstPaint);
    // A backdrop: showing it must not take the keyboard from the window in front.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

double BackgroundWindow::outerWidthTwips() const {
    return static_cast<double>(frameGeometry().width()) * kTwipsPerPixel;
}

double BackgroundWindow::outerHeightTwips() const {
    return static_cast<double>(frameGeometry().height()) * kTwipsPerPixel;
}

void BackgroundWindow::fillBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               Rgb colour) {
    // Beyond the client area nothing is visible; clamping keeps huge boxes in int range.
    auto toPixel = [](std::int64_t twips, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(twips / kTwipsPerPixel, -1, limit));
    };
    const QRect box = QRect(QPoint(toPixel(x1, width()), toPixel(y1, height())),
                            QPoint(toPixel(x2, width()), toPixel(y2, height())))
                          .intersected(rect());
    if (box.isEmpty()) {
        return;
    }
    // What the new box covers of earlier ones can never show again: drop an earlier box it
    // covers whole, and trim one it covers across its whole width or height to the part that
    // still shows, where that part is a single box. One pass over the drawing per box.
    for (FilledBox& earlier : drawing_) {
        earlier.box = uncovered(earlier.box, box);
    }
    std::erase_if(drawing_, [](const FilledBox& filled) { return filled.box.isEmpty(); });
    drawing_.push_back({box, QColor(colour.red, colour.green, colour.blue)});
    update(box);
}

QImage BackgroundWindow::surface() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(kBeforeFirstPaint);
    QPainter painter(&image);
    for (const FilledBox& filled : drawing_) {
        painter.fillRect(filled.box, filled.colour);
    }
    return image;
}

void BackgroundWindow::formLoad() {
    ErrorTrap trap(dialogs_, program_, "Sub Form_Load()");
    trap.step([this] {
        if (titleScreen_ != nullptr) {
            titleScreen_->showForm();
        }
    });
}

void BackgroundWindow::present() {
    // Without a window manager nobody maximizes the window: it takes the screen itself.
    if (const QScreen* onScreen = screen()) {
        setGeometry(onScreen->availableGeometry());
    }
    showMaximized();
}

void BackgroundWindow::resizeEvent(QResizeEvent* event) {
    // What lies outside the new client area can never show again.
    for (FilledBox& filled : drawing_) {
        filled.box = filled.box.intersected(rect());
    }
    std::erase_if(drawing_, [](const FilledBox& filled) { return filled.box.isEmpty(); });
    PaintGradient(*this, 0, 0, 255);
    FormWindow::resizeEvent(event);
}

bool BackgroundWindow::event(QEvent* event) {
    const bool handled = FormWindow::event(event);
    const QEvent::Type type = event->type();
    if ((type != QEvent::WindowActivate && type != QEvent::MouseButtonPress) || !frontWindow_) {
        return handled;
    }
    // A message box waiting for its answer comes first.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = frontWindow_();
    }
    if (front == nullptr || !front->isVisible()) {
        return handled;
    }
    front->raise();
    front->activateWindow();
    // A Wayland compositor gives the keyboard to a window the user clicked, and lets no program
    // take it back; it does give it to a window it maps. The front window, which it keeps in
    // front of its parent, the background, is mapped again.
    if (type == QEvent::WindowActivate && onWayland()) {
        QTimer::singleShot(0, front, [front] {
            if (front->isVisible() && !front->isActiveWindow()) {
                front->hide();
                front->show();
            }
        });
    }
    return handled;
}

void BackgroundWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const FilledBox& filled : drawing_) {
        if (filled.box.intersects(event->rect())) {
            painter.fillRect(filled.box, filled.colour);
        }
    }
}

} // namespace corvanta
