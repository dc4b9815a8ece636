#include "windows/FormWindow.h"

#include "handlers/WindowPlacement.h"
#include "windows/QtWindowPlacement.h"

#include <QCloseEvent>

namespace corvanta {

void FormWindow::showForm() {
    if (loadState_ == LoadState::Loading) {
        return; // shown when its load step ends
    }
    if (loadState_ == LoadState::NotLoaded) {
        loadState_ = LoadState::Loading;
        formLoad();
        loadState_ = LoadState::Loaded;
    }
    present();
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) {
        activateWindow();
    }
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A window manager frames a window after it is mapped and then moves or resizes it, which
    // is when its frame size becomes known.
    const QEvent::Type type = event->type();
    if (centreWhenFramed_ && isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
        frameGeometry().size() != size()) {
        centreWhenFramed_ = false;
        QtWindowPlacement placement(*this);
        centreOnScreen(placement);
    }
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (closeHandler_) {
        closeHandler_();
    }
}

} // namespace corvanta
