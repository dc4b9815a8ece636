#pragma once

#include <QPageSize>
#include <string>

namespace corvanta {

// The paper of the user's locale: Letter where the locale's paper is Letter (the United States,
// Canada, Mexico and the other countries that use it), A4 elsewhere.
QPageSize localePaper();

// The paper a media name of the print system stands for, e.g. "na_letter_8.5x11in" or
// "iso_a4_210x297mm" (the size is read from the name, so any size the printer names is kept) or
// an older name such as "A4" or "Letter"; the locale's paper when the name says nothing known.
QPageSize paperFor(const std::string& media);

// The media name of the print system for A4 or Letter paper, e.g. "iso_a4_210x297mm"; a
// self-describing custom name for any other size.
std::string mediaFor(const QPageSize& paper);

} // namespace corvanta
