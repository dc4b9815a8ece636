#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvanta {

// Which marks separate the whole part of a count from its fraction: always the period, and in a
// locale that writes its decimals with a comma (Spanish, German, ...), the comma as well.
enum class DecimalMarks { Point, PointOrComma };

// Reads the text of a box as a whole number of servings.
//
// Accepted: blanks (spaces or tabs) before and after; an optional sign, '-' or '+'; decimal
// digits with an optional decimal mark and fraction digits, at least one digit in all ("5.", ".5"
// and "-0.5" are numbers). The value is rounded to the nearest whole number, a value exactly
// halfway going to the even neighbour, and must then lie in -32768..32767. Everything else is not
// a count: the empty text, blanks only, a lone sign or mark, letters, exponents, thousands
// separators, a comma where only the period is a decimal mark, any character outside ASCII. The
// rules are the program's own; the user's locale decides only whether a comma is a decimal mark.
std::optional<std::int16_t> parseCount(std::string_view text,
                                       DecimalMarks marks = DecimalMarks::Point) noexcept;

// As parseCount, but throws the not-a-count failure where the text is not a count.
std::int16_t textToCount(std::string_view text, DecimalMarks marks = DecimalMarks::Point);

} // namespace corvanta
