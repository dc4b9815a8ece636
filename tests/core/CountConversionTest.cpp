/*
 * Holds a table of texts that parseCount must turn into a count or refuse, and checks that
 * textToCount agrees: the same count, or a Failure numbered kNotACountNumber. As the cases show,
 * blanks and tabs around the number are allowed, fractions round half to even, and only a sign,
 * digits and one period are accepted. The accepted range after rounding is −32768 to 32767. A
 * second test runs texts with a comma under both DecimalMarks settings.
 */
#include "core/CountConversion.h"

#include "core/Failure.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace corvanta {
namespace {

struct ConversionCase {
    const char* name;
    std::string text;
    std::optional<int> count;
};

// Names each case by its name alone, since the text may hold blanks, a nul or non-ASCII bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class CountConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CountConversionTest, ConvertsOrRefuses) {
    const ConversionCase& c = GetParam();
    const auto parsed = parseCount(c.text);
    if (c.count) {
        ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*parsed, *c.count);
        EXPECT_EQ(textToCount(c.text), *c.count);
    } else {
        // gtest builds the streamed message only when the check fails, that is, when parsed holds
        // a value, so dereferencing it there is defined.
        EXPECT_FALSE(parsed.has_value()) << '"' << c.text << "\" gave " << *parsed;
        try {
            // textToCount must throw for a refused text; if it returns, the next line fails the
            // test.
            textToCount(c.text);
            FAIL() << "no failure for \"" << c.text << '"';
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), failure::kNotACountNumber);
        }
    }
}

// Rounding is half to even: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2. 32767.5 rounds to 32768
// and is refused, while −32768.5 rounds to the even −32768 and is kept.
const ConversionCase kCases[] = {
    {"plain", "3", 3},
    {"zero", "0", 0},
    {"leading zeros", "007", 7},
    {"blanks around", " 3 ", 3},
    {"tabs around", "\t12\t", 12},
    {"minus", "-1", -1},
    {"plus", "+4", 4},
    {"minus zero", "-0", 0},
    {"half to even down", "2.5", 2},
    {"half to even up", "3.5", 4},
    {"one and a half", "1.5", 2},
    {"a half", "0.5", 0},
    {"minus half", "-0.5", 0},
    {"minus one and a half", "-1.5", -2},
    {"minus two and a half", "-2.5", -2},
    {"just above half", "2.5000001", 3},
    {"just below half", "2.4999999", 2},
    {"trailing period", "5.", 5},
    {"leading period", ".5", 0},
    {"leading period up", ".6", 1},
    {"long fraction", "1.00000000000000000000001", 1},
    {"upper edge", "32767", 32767},
    {"upper edge fraction", "32767.4", 32767},
    {"lower edge", "-32768", -32768},
    {"lower edge half to even", "-32768.5", -32768},
    {"many leading zeros", "0000000000000000000000000042", 42},
    {"empty", "", std::nullopt},
    {"one blank", " ", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"digit then letter", "3a", std::nullopt},
    {"lone minus", "-", std::nullopt},
    {"lone period", ".", std::nullopt},
    {"minus period", "-.", std::nullopt},
    {"blank inside", "1 2", std::nullopt},
    {"blank after sign", "- 1", std::nullopt},
    {"two signs", "--1", std::nullopt},
    {"two periods", "1.2.3", std::nullopt},
    {"comma decimal", "1,5", std::nullopt},
    {"thousands separator", "1,000", std::nullopt},
    {"exponent", "1e2", std::nullopt},
    {"hex", "0x10", std::nullopt},
    {"above range", "32768", std::nullopt},
    {"half above range rounds to even out of range", "32767.5", std::nullopt},
    {"below range", "-32769", std::nullopt},
    {"below range by rounding", "-32768.6", std::nullopt},
    {"huge", "99999999999999999999999999999", std::nullopt},
    {"embedded nul",
     std::string("1\0"
                 "2",
                 3),
     std::nullopt},
    {"non-ascii digit", "\xd9\xa3", std::nullopt},
    {"newline", "1\n", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, CountConversionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores, so every
                             // other character becomes an underscore; for example, "half to even
                             // down" becomes half_to_even_down.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// Where the user's locale writes its decimals with a comma, the comma is a decimal mark as the
// period is; every other rule stays.
TEST(DecimalCommaTest, TheCommaCountsAsThePeriodDoesWhereTheLocaleWritesOne) {
    struct Case {
        const char* text;
        std::optional<int> withComma;
        std::optional<int> withPointOnly;
    };
    // With PointOrComma, a single comma or period is the decimal mark, so "1,000" reads as 1. A
    // second mark of either kind is refused, and with Point any comma is refused.
    const Case cases[] = {
        {"1,5", 2, std::nullopt},
        {"2,5", 2, std::nullopt},
        {"3,5", 4, std::nullopt},
        {" 0,5 ", 0, std::nullopt},
        {"-1,5", -2, std::nullopt},
        {",6", 1, std::nullopt},
        {"5,", 5, std::nullopt},
        {"1.5", 2, 2},
        {"3.5", 4, 4},
        {"1,000", 1, std::nullopt},
        {"1,5,0", std::nullopt, std::nullopt},
        {"1,5.0", std::nullopt, std::nullopt},
        {",", std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt},
        {"32767,5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto comma = parseCount(c.text, DecimalMarks::PointOrComma);
        ASSERT_EQ(comma.has_value(), c.withComma.has_value());
        if (comma) {
            EXPECT_EQ(*comma, *c.withComma);
        }
        const auto point = parseCount(c.text, DecimalMarks::Point);
        ASSERT_EQ(point.has_value(), c.withPointOnly.has_value());
        if (point) {
            EXPECT_EQ(*point, *c.withPointOnly);
        }
    }
}

} // namespace
} // namespace corvanta
