/*
 * Shows each top-level window, loading it exactly once, and centres it on screen once the window
 * manager has framed it. Closing from the title bar is turned into a call to the window's close
 * handler. The file also provides helpers for twips rectangles, text and background colours, a
 * fixed light palette, shrinking a label's font until its text fits, and font substitutes.
 */
#include "platform/FormWindow.h"

#include "platform/QtWindowPlacement.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace corvanta {

void FormWindow::showForm() {
    // A showForm call made while formLoad runs returns at once; the outer call shows the window
    // after formLoad returns.
    if (loadState_ == LoadState::Loading) {
        return; // shown when its load step ends
    }
    if (loadState_ == LoadState::NotLoaded) {
        // The state becomes Loading before formLoad, so re-entrant calls hit the guard above. If
        // formLoad throws, the state stays Loading and later calls return without showing.
        loadState_ = LoadState::Loading;
        formLoad();
        loadState_ = LoadState::Loaded;
    }
    present();
    raise();
    // A window marked to show without activating is raised but never given focus.
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) {
        activateWindow();
    }
}

bool FormWindow::event(QEvent* event) {
    // Qt handles the event first, so the geometry read below already reflects the move or resize.
    const bool handled = QWidget::event(event);
    // A window manager frames a window after it is mapped and then moves or resizes it, which
    // is when its frame size becomes known.
    const QEvent::Type type = event->type();
    // The frame is known once frameGeometry differs from the client size. The flag is cleared
    // before centring, so the move centring causes does not centre again.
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
    // Ignoring the event keeps the window open; the handler alone decides what happens.
    event->ignore();
    if (closeHandler_) {
        closeHandler_();
    }
}

// Each of the four values is converted separately, so the width is not derived from the right
// edge.
QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, a child widget paints no background, and the Window colour would not
    // show.
    widget->setAutoFillBackground(true);
}

QPalette lightPalette() {
    // Every group and role set explicitly: a style's standard palette can be the desktop's dark
    // one.
    const QColor window(239, 239, 239);
    const QColor base(255, 255, 255);
    const QColor text(0, 0, 0);
    const QColor disabledText(120, 120, 120);
    // The constructor gives a starting palette for every group; the loop below then sets each role
    // explicitly.
    QPalette palette(text, window, QColor(255, 255, 255), QColor(160, 160, 160),
                     QColor(200, 200, 200), text, QColor(255, 255, 255), base, window);
    // Only the Disabled group differs: grey text, a base equal to the window colour, and a grey
    // highlight.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Base, disabled ? window : base);
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Light, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Midlight, QColor(202, 202, 202));
        palette.setColor(group, QPalette::Mid, QColor(184, 184, 184));
        palette.setColor(group, QPalette::Dark, QColor(159, 159, 159));
        palette.setColor(group, QPalette::Shadow, QColor(118, 118, 118));
        palette.setColor(group, QPalette::Highlight,
                         disabled ? QColor(145, 145, 145) : QColor(48, 140, 198));
        palette.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 238));
        palette.setColor(group, QPalette::LinkVisited, QColor(82, 24, 139));
    }
    return palette;
}

void shrinkFontToFit(QLabel* label) {
    QFont font = label->font();
    const QRect box(QPoint(0, 0), label->size());
    const int flags = Qt::TextWordWrap | static_cast<int>(label->alignment());
    // Steps down by 0.5 pt. A label at 8 pt whose text fits only at 7 pt goes 8, 7.5, 7 and stops
    // there. Once the size is at or below 6 pt, the loop stops whether or not the text fits.
    while (font.pointSizeF() > 6) {
        const QFontMetrics metrics(font);
        // A word wider than the label sticks out of the wrapped text's bounds too.
        if (box.contains(metrics.boundingRect(box, flags, label->text()))) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
}

void installFontSubstitutes() {
    // Arial and Times New Roman map to the Liberation faces through fontconfig already; the
    // narrow sans face of the planner window needs saying.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif")});
}

} // namespace corvanta
