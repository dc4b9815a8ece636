/*
 * Reads a box's text as a rounded 16-bit count. Blanks are trimmed, then a sign and the whole
 * digits are read, and the fraction is reduced to its first digit plus a flag for any non-zero
 * digit after it; rounding and the range check come last. textToCount runs the same parse and
 * turns a rejection into the not-a-count failure.
 */
#include "core/CountConversion.h"

#include "core/Failure.h"

#include <algorithm>
#include <limits>

namespace corvanta {
namespace {

// Only space and tab count as blanks, so a newline or other whitespace stays in the text and makes
// it not a count.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Anything above this magnitude is out of range whatever its fraction; capping the whole part
// there keeps arbitrarily long digit runs from overflowing.
constexpr std::int64_t kMagnitudeCap = 1'000'000;

} // namespace

std::optional<std::int16_t> parseCount(std::string_view text, DecimalMarks marks) noexcept {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::int64_t whole = 0;
    std::size_t digits = 0;
    std::size_t pos = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos, ++digits) {
        // Example: "12345678" stops growing at the cap of 1000000, which then fails the range
        // check below just as the full value would.
        whole = std::min(whole * 10 + (text[pos] - '0'), kMagnitudeCap);
    }

    // The fraction only matters through its first digit and whether anything non-zero follows.
    int firstFractionDigit = 0;
    bool restNonZero = false;
    const bool decimalMark =
        pos < text.size() &&
        (text[pos] == '.' || (marks == DecimalMarks::PointOrComma && text[pos] == ','));
    if (decimalMark) {
        ++pos;
        // Fraction digits add to the digit count, so ".5" passes the at-least-one-digit rule while
        // "." alone does not.
        for (std::size_t i = 0; pos < text.size() && isDigit(text[pos]); ++pos, ++i, ++digits) {
            if (i == 0) {
                firstFractionDigit = text[pos] - '0';
            } else if (text[pos] != '0') {
                restNonZero = true;
            }
        }
    }
    if (digits == 0 || pos != text.size()) {
        return std::nullopt;
    }

    // Rounding works on the magnitude before the sign is applied, so ties go to the even neighbour
    // on both sides: "2.5" gives 2, "3.5" gives 4, "2.51" gives 3 and "-2.5" gives -2.
    const bool roundUp = firstFractionDigit > 5 || (firstFractionDigit == 5 && restNonZero) ||
                         (firstFractionDigit == 5 && !restNonZero && whole % 2 == 1);
    const std::int64_t magnitude = whole + (roundUp ? 1 : 0);
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The check comes after rounding and the sign: "-32768" passes, while "32767.5" rounds up to
    // 32768 and is refused.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::int16_t textToCount(std::string_view text, DecimalMarks marks) {
    if (const auto count = parseCount(text, marks)) {
        return *count;
    }
    throw failure::notACount();
}

} // namespace corvanta
