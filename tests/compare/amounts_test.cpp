// Reading amounts from cells and the one display form of amounts and percentages.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "compare/amounts.h"
#include "core/analysis_error.h"

namespace tallyvane {
namespace {

// Pins down how amounts are read from cells, how amounts and percentages are written, and how the
// change threshold is read from the options and written out. Most tests are tables of input and
// expected result; one adds random amounts, with std::from_chars giving the nearest double to
// compare with. Reading a cell is lenient and picks the number out of currency signs and spaces,
// whereas readChangeThreshold throws AnalysisError on text around the number other than white
// space and one percent sign.
TEST(ParseAmount, ReadsTheNumberInACell) {
    struct Case {
        std::string cell;
        std::optional<double> expected;
    };
    // A single comma groups thousands when exactly three digits follow ("1,234" is 1234) and is a
    // decimal comma otherwise ("12,50" is 12.5, "3,1415" is 3.1415). With both signs present the
    // last one is the decimal sign, as in "1.234,56". 9007199254740993 is 2^53 + 1, which no
    // double holds, so it reads as 2^53. A number too large for a double gives no value, but one
    // too small gives 0.
    const Case cases[] = {
        {"1234.5", 1234.5},
        {"$1,234.50", 1234.5},
        {"(1,234.50)", -1234.5},
        {"(-5)", -5},
        {"1 234,50", 1234.5},
        {"12,50", 12.5},
        {"12,5", 12.5},
        {"3,1415", 3.1415},
        {",5", 0.5},
        {"1,234", 1234},
        {"1,234,567", 1234567},
        {"1.234,56", 1234.56},
        {"EUR 2.500,00", 2500},
        {"1.234.567,89", 1234567.89},
        {"1,234,567.89", 1234567.89},
        {"1.234.567", 1234567},
        {"1'234.50", 1234.5},
        {"USD -45", -45},
        {"+7", 7},
        {"100-", 100},
        {"1e5", 15},
        {"1.2.3", 1.2},
        {"1.234.56", 1.234},
        {".5", 0.5},
        {"5.", 5},
        {"\xC2\xA0 12.50\t", 12.5},
        {"(5) USD", 5},
        {"(5\n)", 5},
        {"\xE2\x88\x92"
         "5",
         5},
        {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0},
        {"--5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"1" + std::string(400, '0'), std::nullopt},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseAmount(c.cell), c.expected) << "cell \"" << c.cell << "\"";
    }
}

// Digits with an optional sign and point, and grouped amounts with a currency sign, as most
// cells hold them, read as the nearest double to their digits.
TEST(ParseAmount, UsualAmountsReadAsTheNearestDouble) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        std::string digits;
        // 1 to 19 digits. The longer ones exceed what a double holds exactly, so correct rounding
        // is put to the test.
        const std::size_t count = 1 + random() % 19;
        // 0 puts the point in front, as in ".57", and the four values from count upwards leave it
        // out. A lone point is expected to be decimal even before exactly three digits, unlike a
        // lone comma.
        const std::size_t point = random() % (count + 4);  // past the digits: no point
        for (std::size_t d = 0; d < count; ++d) {
            if (d == point) digits += '.';
            digits += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        // The sign is kept out of this text because from_chars refuses a leading plus; the minus
        // is applied to the result below, which changes no digit.
        std::from_chars(digits.data(), digits.data() + digits.size(), expected, std::chars_format::fixed);
        const std::size_t sign = random() % 3;
        std::string cell = sign == 0 ? "" : sign == 1 ? "-" : "+";
        cell += digits;
        ASSERT_EQ(parseAmount(cell), sign == 1 ? -expected : expected) << "cell \"" << cell << "\"";

        // The same digits as dollars and cents, thousands grouped: "$1,234,567.89".
        const std::string whole = digits.substr(0, std::min(digits.find('.'), digits.size()));
        std::string grouped = "$";
        for (std::size_t d = 0; d < whole.size(); ++d) {
            // A comma goes in wherever the digits left are a multiple of three, but never in
            // front: 1234567 gets one with 6 digits left and one with 3 left, giving 1,234,567. If
            // the digits start with the point, the whole part is empty and the cell is "$.25".
            if (d > 0 && (whole.size() - d) % 3 == 0) grouped += ',';
            grouped += whole[d];
        }
        grouped += ".25";
        // With 19 whole digits the cents make 21 digits, more than a 64-bit integer can hold, and
        // the result must still be the nearest double.
        const std::string plain = whole + ".25";
        std::from_chars(plain.data(), plain.data() + plain.size(), expected, std::chars_format::fixed);
        ASSERT_EQ(parseAmount(grouped), expected) << "cell \"" << grouped << "\"";
    }
}

TEST(ParseAmount, AccountingZeroIsNegativeZero) {
    const auto zero = parseAmount("(0)");
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(*zero, 0);
    // Negative zero compares equal to 0, so only the sign bit shows that the parentheses were
    // taken as a minus.
    EXPECT_TRUE(std::signbit(*zero));
    EXPECT_FALSE(std::signbit(*parseAmount("0")));
}

TEST(FormatAmount, TwoDecimalsWithGroupedThousands) {
    struct Case {
        double value;
        std::string expected;
    };
    // The sign goes by the value before rounding: -0.004 keeps its minus although its digits are
    // all zero, while -0.0 is not below zero and shows none. Grouping follows rounding, so 999.999
    // gains its comma on becoming 1,000.00. Doubles near 1e15 lie 0.125 apart, which makes 1e15 +
    // 0.125 an exact half.
    const Case cases[] = {
        {1234.5, "1,234.50"},
        {-1234.5, "-1,234.50"},
        {1000000, "1,000,000.00"},
        {999, "999.00"},
        {100000, "100,000.00"},
        {0, "0.00"},
        {-0.0, "0.00"},
        {-0.004, "-0.00"},
        {0.125, "0.13"},  // exactly halfway: away from zero
        {-0.125, "-0.13"},
        {0.375, "0.38"},
        {2.675, "2.67"},  // its binary value lies below the halfway point
        {1.005, "1.00"},
        {12345.678, "12,345.68"},
        {999.999, "1,000.00"},
        {1e15 + 0.125, "1,000,000,000,000,000.13"},
        {9007199254740992.0, "9,007,199,254,740,992.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatAmount(c.value), c.expected) << "value " << c.value;
}

TEST(FormatPercent, HundredTimesTheFractionWithoutGrouping) {
    struct Case {
        double fraction;
        int decimals;
        std::string expected;
    };
    // The rounding applies to the product and not to the fraction: 0.0025 becomes 0.25, which at
    // one decimal is halfway and goes up to 0.3%.
    const Case cases[] = {
        {0.1, 1, "10.0%"},      {0.1, 0, "10%"},    {-0.05, 1, "-5.0%"},      {0.21744966442953, 1, "21.7%"},
        {12.345, 1, "1234.5%"}, {0.075, 0, "8%"},  // 7.5: halfway, away from zero
        {0.995, 0, "100%"},     {-0.005, 0, "-1%"}, {0.0025, 1, "0.3%"},      {1.5, 1, "150.0%"},
        {0, 1, "0.0%"},         {-0.0, 1, "0.0%"},  {-0.0000001, 1, "-0.0%"},  // the sign follows the product, not the
                                                                               // digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatPercent(c.fraction, c.decimals), c.expected)
            << "fraction " << c.fraction << " with " << c.decimals << " decimals";
    }
    // One decimal is the default.
    EXPECT_EQ(formatPercent(0.125), "12.5%");
}

// A threshold is read or refused, never replaced: the check must run at the number the box shows.
TEST(ReadChangeThreshold, ReadsTheChangeOptionOrRefusesIt) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::optional<double> expected;  // none: refused
    };
    // A missing option means 10, but an empty one is refused. A number beyond the range of a
    // double, such as 1e400, is refused too and not cut to the largest value.
    const Case cases[] = {
        {"no value", std::nullopt, 10},
        {"whole number", "15", 15},
        {"decimal comma", "7,5", 7.5},
        {"zero", "0", 0},
        {"white space around", " 12.5\xC2\xA0", 12.5},
        {"plus sign", "+5", 5},
        {"exponent", "2e1", 20},
        {"leading point", ".5", 0.5},
        {"percent sign", "5%", 5},
        {"percent sign after a space", "5,5 %", 5.5},
        {"negative zero", "-0", 0},
        {"empty", "", std::nullopt},
        {"blank", "  ", std::nullopt},
        {"not a number", "abc", std::nullopt},
        {"minus sign", "-5", std::nullopt},
        {"two signs", "+-5", std::nullopt},
        {"trailing text", "5 pct", std::nullopt},
        {"two percent signs", "5%%", std::nullopt},
        {"infinity", "inf", std::nullopt},
        {"not a number word", "nan", std::nullopt},
        {"too large", "1e400", std::nullopt},
    };
    for (const Case& c : cases) {
        ValueMap values = {{"id", "employee"}};
        // The key is set only when the case has a text, which keeps a missing option apart from an
        // empty one.
        if (c.text) values["change"] = *c.text;
        if (c.expected) {
            EXPECT_EQ(readChangeThreshold(values), *c.expected) << c.name;
        } else {
            EXPECT_THROW((void)readChangeThreshold(values), AnalysisError) << c.name;
        }
    }
}

TEST(FormatThreshold, WritesTheDigitsOfTheNumberAndNoMore) {
    struct Case {
        double percent;
        const char* expected;
    };
    // 33.333 has no exact binary value, yet only the digits that identify it are written. Small
    // numbers are spelled out without an exponent, and negative zero loses its sign.
    const Case cases[] = {
        {10, "10"},   {5.5, "5.5"},       {7.25, "7.25"},      {0, "0"}, {-0.0, "0"}, {0.1, "0.1"},
        {150, "150"}, {33.333, "33.333"}, {1e-7, "0.0000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatThreshold(c.percent), c.expected) << c.percent;
}

}  // namespace
}  // namespace tallyvane
