#pragma once

class QLabel;

namespace corvanta {

// Maps the font faces the windows ask for onto metric-compatible faces installed on Linux.
void installFontSubstitutes();

// Makes the label's font smaller, step by step, until its text fits the label.
void shrinkFontToFit(QLabel* label);

} // namespace corvanta
