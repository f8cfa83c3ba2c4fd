// Workbooks written by real spreadsheet programs (made by scripts/make-xlsx-fixtures).
#include <gtest/gtest.h>

#include "import/read_table_file.h"
#include "import/workbook_parts.h"
#include "import/xml_scanner.h"
#include "import/zip_archive.h"
#include "tests/support/file_bytes.h"
#include "workbook_test_support.h"

namespace tallyvane {
namespace {

// An empty result fails the test by file name but does not stop it: gtest's ASSERT macros need a
// void function, and this one returns the bytes.
std::string fixtureBytes(const std::string& name) {
    std::string bytes = testing::fileBytes(std::string(TALLYVANE_TEST_DATA) + "/xlsx/" + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// The bytes are a temporary that dies with this statement, so the returned Table has to hold its
// own text. The name given here becomes sourceName.
Table readFixture(const std::string& name) { return readTableFile(fixtureBytes(name), name); }

// The column under `key`, its cells joined by "|".
std::string column(const Table& table, std::string_view key) {
    std::string out;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        // The bar goes before every row but the first, so empty cells still count: "||" is three
        // empty rows.
        if (r > 0) out += '|';
        out += table.row(r).cellText(key);
    }
    return out;
}

// Positions in labelsByPosition are zero-based numbers kept as text, which std::stoul turns back
// into an index. The width counts every header column, gaps included.
struct Expected {
    const char* file;
    const char* sheet;
    std::size_t width;
    std::vector<std::pair<std::string, std::string>> labelsByPosition;
    std::vector<std::pair<std::string, std::string>> columnsByKey;
};

TEST(WorkbookFixtures, ReadAsTheProgramsWroteThem) {
    // Each width is set by a far cell in the header: "Far column" at position 27 makes 28 columns,
    // and the blank ones between get keys by one-based position, such as column8 for position 7.
    // Formulas give their cached value, or an empty cell without one.
    const std::vector<Expected> fixtures = {
        {"libreoffice.xlsx",
         "Payroll",
         28,
         {{"0", "Employee ID"}, {"7", ""}, {"27", "Far column"}},
         {{"employeeid", "E001|E002|E003"},
          {"name", "Ann Lee|Bo Berg|O'Neil & Sons <Ltd>"},  // rich text runs joined
          {"start", "2023-03-15|2024-02-29|"},              // yyyy\-mm\-dd and dd\.mm\.yyyy
          {"paid", "TRUE|FALSE|"},
          {"gross", "1234.5|2000|-0.5"},
          {"bonus", "123.45|200|"},   // cached formula values
          {"check", "|1899-12-30|"},  // an error, then a time of day
          {"column8", "||"},
          {"farcolumn", "far 1||far 3"}}},
        {"openpyxl.xlsx",
         "Payroll 1904",
         27,
         {{"0", "Employee ID"}, {"26", "Far"}},
         {{"employeeid", "E001|E002|E003"},
          {"name", "Ann Lee|Bo Berg|\u00dcn\u00efc\u00f6d\u00e9 & <Co>"},
          {"start", "2023-03-15|2023-03-15|"},  // 1904 date system
          {"active", "TRUE|FALSE|"},
          {"gross", "1234.5|0.3|1e-07"},
          {"double", "||"},  // formulas without cached values
          {"status", "||"},  // #N/A
          {"far", "x||"}}},
        {"sheetjs.xlsx",
         "Hidden Payroll",
         29,
         {{"0", "Employee ID"}, {"28", "Far"}},
         {{"employeeid", "E001|E002|E003"},
          {"name", "Ann Lee|Bo Berg|Ann Lee"},
          {"start", "2023-03-15|2024-02-29|"},  // built-in format 14
          {"active", "TRUE|FALSE|"},
          {"gross", "1234.5|2000|"},
          {"plusone", "1235.5|2001|"},
          {"error", "||"},
          {"far", "||far 5"}}},
    };
    for (const Expected& expected : fixtures) {
        const Table table = readFixture(expected.file);
        EXPECT_EQ(table.sourceName(), expected.file);
        EXPECT_EQ(table.sheetName().value_or("(none)"), expected.sheet) << expected.file;
        EXPECT_EQ(table.rowCount(), 3u) << expected.file;
        ASSERT_EQ(table.headerLabels().size(), expected.width) << expected.file;
        for (const auto& [position, label] : expected.labelsByPosition) {
            EXPECT_EQ(table.headerLabels()[std::stoul(position)], label) << expected.file << " label " << position;
        }
        for (const auto& [key, cells] : expected.columnsByKey) {
            // A missing key reads as empty cells, so without this check "||" would match a column
            // that is not there.
            EXPECT_TRUE(table.hasKey(key)) << expected.file << " key " << key;
            EXPECT_EQ(column(table, key), cells) << expected.file << " column " << key;
        }
    }
}

// What spreadsheet programs write is read in one pass, without the document tree.
TEST(WorkbookFixtures, AreReadByTheScanner) {
    for (const char* file : {"libreoffice.xlsx", "openpyxl.xlsx", "sheetjs.xlsx"}) {
        const std::string bytes = fixtureBytes(file);
        XlsxArchive archive = openArchive(bytes);
        std::string store;
        // With scanOnly there is no second way to read the part, so an exception here means the
        // scanner could not handle it.
        EXPECT_NO_THROW((void)readSharedStrings(archive, store, XmlReading::scanOnly)) << file;
        const std::string sheet(requireEntry(archive, "xl/worksheets/sheet1.xml").view());
        // The cells were compared in the test above; here it only matters that the picture is not
        // "declined", the result for a sheet the scanner gives up on.
        EXPECT_NE(testing::worksheetPictured(sheet, XmlReading::scanOnly), "declined") << file;
    }
}

}  // namespace
}  // namespace tallyvane
