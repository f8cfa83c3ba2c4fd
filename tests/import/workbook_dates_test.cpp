/*
 * Tests three independent workbook helpers with lists of inputs and results: serial numbers to
 * dates, date formats, and column letters to indices.
 */
#include <gtest/gtest.h>

#include "import/workbook_dates.h"
#include "import/workbook_sheet.h"

namespace tallyvane {
namespace {

TEST(SerialToDateText, CountsDaysInUtcFromTheDateSystemStart) {
    struct Case {
        const char* text;
        bool date1904;
        const char* expected;
    };
    // Serials are rounded to milliseconds before the day is cut off: 45000.999999999 lies 0.09 ms
    // before midnight and moves to the next day, 45000.99999999 lies 0.86 ms before it and stays.
    // Negative fractions go down to the earlier day. Text that is not a plain decimal number comes
    // back unchanged, and so does 2958467, one past the highest serial accepted here.
    const Case cases[] = {
        {"45000", false, "2023-03-15"},
        {"45000.75", false, "2023-03-15"},
        {"45000.999999999", false, "2023-03-16"},  // rounds to whole milliseconds first
        {"45000.99999999", false, "2023-03-15"},
        {"0", false, "1899-12-30"},
        {"1", false, "1899-12-31"},
        {"60", false, "1900-02-28"},
        {"61", false, "1900-03-01"},
        {"-1", false, "1899-12-29"},
        {"-0.5", false, "1899-12-29"},
        {"2958466", false, "10000-01-01"},
        {"-2958466", false, "-6201-12-28"},
        {"2958467", false, "2958467"},
        {"0", true, "1904-01-01"},
        {"45000", true, "2027-03-16"},
        {" 45000\n", false, "2023-03-15"},
        {"+45000", false, "2023-03-15"},
        {"4.5E4", false, "2023-03-15"},
        {" abc ", false, " abc "},
        {"", false, ""},
        {"1,5", false, "1,5"},
        {"inf", false, "inf"},
        {"NaN", false, "NaN"},
        {"0x10", false, "0x10"},
        {"+-1", false, "+-1"},
        {"1e400", false, "1e400"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serialToDateText(c.text, c.date1904), c.expected) << c.text << (c.date1904 ? " (1904)" : "");
    }
}

TEST(DateFormats, KnowBuiltInAndCustomDateCodes) {
    for (const std::int64_t id : {14, 22, 27, 36, 45, 47, 50, 58}) EXPECT_TRUE(isBuiltInDateFormat(id)) << id;
    for (const std::int64_t id : {0, 2, 13, 23, 26, 37, 44, 48, 49, 59, 164})
        EXPECT_FALSE(isBuiltInDateFormat(id)) << id;

    // Letters in quotes, after a backslash or in closed brackets do not count, so "[h]" is no date
    // while "[h]:mm" is one by its mm. A quote or bracket left open hides nothing.
    const std::pair<const char*, bool> codes[] = {
        {"yyyy-mm-dd", true}, {"DD.MM.YYYY", true},   {"mm:ss", true},       {"[h]:mm", true},
        {"h:mm AM/PM", true}, {"[$-409]d-mmm", true}, {"General", false},    {"[Red]#,##0", false},
        {"[h]", false},       {"0.00\"h\"", false},   {"0.00\\h", false},    {"#,##0 \"days\"", false},
        {"\"unclo", false},   {"\"unclo s", true},    {"[unclosed s", true}, {"0\\", false},
        {"", false},          {"@", false},           {"0.00E+00", false},   {"\\\"s\"", false},
    };
    for (const auto& [code, isDate] : codes) EXPECT_EQ(isDateFormatCode(code), isDate) << code;
}

TEST(ColumnIndexOf, ReadsTheLeadingLetters) {
    // The letters are digits in base 26 from A = 1, less one: AA gives 26 + 1 - 1 = 26. Values
    // stop at 1048576, so a long run of letters cannot overflow; -1 means no leading letter.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"A1", 0},
        {"Z9", 25},
        {"AA3", 26},
        {"XFD1", 16383},
        {"XFE1", 16384},
        {"xfd1", 16383},
        {"B", 1},
        {"1", -1},
        {"", -1},
        {"$A$1", -1},
        {"BGQCV1", 1048575},
        {"BGQCW1", 1048576},
        {"ZZZZZZZZZZZZZZZZ1", 1048576},
    };
    for (const auto& [reference, column] : cases) EXPECT_EQ(columnIndexOf(reference), column) << reference;
}

}  // namespace
}  // namespace tallyvane
