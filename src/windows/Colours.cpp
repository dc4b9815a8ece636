/*
 * Helpers that change one palette role of a widget, and a fixed light palette for the program's
 * windows.
 */
#include "windows/Colours.h"

#include <QPalette>
#include <QWidget>

namespace corvanta {

void setTextColour(QWidget* widget, const QColor& colour) {
    // Starts from the widget's current palette, so every other role keeps its colour.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, a child widget does not paint its Window role, so the colour would not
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
    // The constructor's arguments are, in order, window text, button, light, dark, mid, text,
    // bright text, base and window. Together they give a base palette, which the loop below then
    // sets group by group.
    QPalette palette(text, window, QColor(255, 255, 255), QColor(160, 160, 160),
                     QColor(200, 200, 200), text, QColor(255, 255, 255), base, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // The disabled group greys its texts and uses the window colour as its base, so a disabled
        // box matches the window behind it.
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

} // namespace corvanta
