#pragma once

#include <QList>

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

// The smallest font the captions of a kind shrink to together.
inline constexpr double kSmallestKindPoints = 8.0;

// Fits the captions of one kind (a window's row labels, its column headings, its buttons...)
// to their rooms, so that they keep one size. Where a caption is wider than its room, the
// control first takes the free room to its left, its right edge kept: up to its nearest
// sibling there, or its parent's edge. Where one still does not fit, the whole kind shrinks
// together, in quarter points, to the largest size at which every caption fits, never below
// kSmallestKindPoints. A kind whose captions all fit is left exactly as it is. The controls
// carry the kind's name in their property kCaptionKind, and shrinkCaptionsToFit leaves them
// alone.
void fitCaptionKind(const char* name, const QList<QWidget*>& kind);
inline constexpr const char* kCaptionKind = "corvantaCaptionKind";

// Whether the control's caption fits its room: the label's width, or the button's between its
// margins.
bool captionFits(const QWidget* control);

} // namespace corvanta
