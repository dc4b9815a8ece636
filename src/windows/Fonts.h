#pragma once

class QLabel;
class QWidget;

namespace corvanta {

// Maps the font faces the windows ask for onto metric-compatible faces installed on Linux.
void installFontSubstitutes();

// Makes the label's font smaller, step by step, until its text fits the label.
void shrinkFontToFit(QLabel* label);

// The smallest font a caption is shrunk to: still legible.
inline constexpr double kSmallestCaptionPoints = 7.0;

// Makes the font of every one-line label and every command button inside `root` smaller, step by
// step, where its caption is wider than its room, down to the smallest legible size: a
// translated caption can be longer than the one the window was laid out for. Captions that fit
// keep their font.
void shrinkCaptionsToFit(QWidget* root);

// Whether the control's caption fits its room: the label's width, or the button's between its
// margins.
bool captionFits(const QWidget* control);

} // namespace corvanta
