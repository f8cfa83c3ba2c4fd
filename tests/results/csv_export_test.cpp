/*
 * Pins the CSV export down to its exact text: how one cell is escaped, how a whole table is laid
 * out, and which file name and confirmation go with it. The cell cases call escapeCsvCell
 * directly, while the table tests go through csvText and compare with a reference, with a literal
 * or by counting line ends. The tests share no state, so their order does not matter.
 */
#include "results/csv_export.h"

#include <gtest/gtest.h>

#include <string>

#include "sample_result.h"

namespace tallyvane {
namespace {

TEST(CsvExport, EscapesCellsWithFormulaGuardThenQuoting) {
    struct Case {
        const char* name;
        std::string cell;
        std::string written;
    };
    // The guard and the quoting are separate decisions, and the guard comes first: -1,234.00
    // starts with a minus, so it becomes '-1,234.00, and its comma then wraps that in quotes. A
    // leading tab is guarded only, a leading carriage return is guarded and quoted.
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"grouped amount", "130,000.00", "\"130,000.00\""},
        {"formula", "=SUM(A1)", "'=SUM(A1)"},
        {"negative amount: guard inside the quotes", "-1,234.00", "\"'-1,234.00\""},
        {"plus", "+44 20", "'+44 20"},
        {"at", "@home", "'@home"},
        {"leading tab", "\tx", "'\tx"},
        {"leading carriage return: guarded and quoted", "\rx", "\"'\rx\""},
        {"quotation marks doubled", "\"say, then hi\"", "\"\"\"say, then hi\"\"\""},
        {"line feed kept inside quotes", "a\nb", "\"a\nb\""},
        {"empty", "", ""},
        {"dash inside is no formula", "E-01", "E-01"},
        {"non-ASCII unchanged", "Ines V\u00e4lko \u2192", "Ines V\u00e4lko \u2192"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeCsvCell(c.cell), c.written) << "case: " << c.name;
    }
}

TEST(CsvExport, WritesTheSampleResultAsTheWorkedExample) {
    testing::expectMatchesReference(csvText(testing::sampleResult().tables.at(0)), "sample-changes.csv");
}

TEST(CsvExport, TableWithoutRowsIsTheHeaderLineAlone) {
    ResultTable table;
    table.title = "Changes";
    table.columns = {"Employee", "Change", "Before", "After"};
    EXPECT_EQ(csvText(table), "Employee,Change,Before,After\r\n");
}

TEST(CsvExport, HoldsEveryRowOfALargeTable) {
    const ResultTable table = testing::resultWithRows(2500).tables.at(0);
    const std::string text = csvText(table);
    std::size_t lines = 0;
    // The step of two passes the line end just found. The header and 2,500 rows make 2,501 only if
    // the last row is ended too.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 2501u);
    EXPECT_TRUE(text.ends_with("E-2500,New on payroll\r\n"));
}

TEST(CsvExport, FileNameUsesTheSlugOfTheTitle) {
    struct Case {
        const char* title;
        const char* fileName;
    };
    // Each run of other characters becomes one hyphen and outer hyphens go, so "--Top  10--" gives
    // top-10. With nothing left, the prefix keeps its hyphen.
    const Case cases[] = {
        {"Changes", "tallyvane-changes.csv"},
        {"Pay changes (2024)", "tallyvane-pay-changes-2024.csv"},
        {"((( )))", "tallyvane-.csv"},
        {"", "tallyvane-.csv"},
        {"--Top  10--", "tallyvane-top-10.csv"},
        {"Caf\u00e9 Men\u00fc", "tallyvane-caf-men.csv"},                        // accented letters separate
        {"\u00c4rger \u00dcber", "tallyvane-rger-ber.csv"},                      // also at the very start
        {"\u212a1", "tallyvane-1.csv"},                                          // the Kelvin sign is no letter k here
        {"\u0417\u0430\u0440\u043f\u043b\u0430\u0442\u0430", "tallyvane-.csv"},  // Cyrillic only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvFileName("tallyvane", c.title), c.fileName) << "title: " << c.title;
    }
}

TEST(CsvExport, ConfirmationNamesTheTable) { EXPECT_EQ(csvConfirmation("Changes"), "Changes saved."); }

}  // namespace
}  // namespace tallyvane
