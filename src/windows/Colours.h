#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace corvanta {

// The silver of the title screen and of the Program frame.
inline const QColor kSilver{192, 192, 192};

// The light palette the program's windows keep under any desktop theme: the colours the
// windows were laid out for are given against it, so that every text stays legible.
QPalette lightPalette();

// A control's text colour, and a window's or frame's background colour.
void setTextColour(QWidget* widget, const QColor& colour);
void setBackgroundColour(QWidget* widget, const QColor& colour);

} // namespace corvanta
