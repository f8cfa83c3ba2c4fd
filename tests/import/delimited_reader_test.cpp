/*
 * Runs delimited text through the one-call reader and compares the resulting table, drawn as text,
 * with a picture or an error sentence. The same inputs also go through the separate steps of
 * decoding, splitting into rows and building, and both paths must agree. Further tests pin the
 * limits on columns and rows, and that a table keeps the bytes its cells refer to. Large inputs
 * are generated by small helpers so that each limit is met exactly and then passed by one.
 */
#include <gtest/gtest.h>

#include "import/delimited_reader.h"
#include "table_test_support.h"
#include "tests/support/error_sentence.h"

namespace tallyvane {
namespace {

using namespace std::string_literals;  // byte strings with NUL bytes inside
using testing::describeTable;

std::string utf16Le(std::u16string_view text) {
    std::string bytes = "\xff\xfe";
    for (const char16_t unit : text) {
        // Low byte first makes it little-endian: U+00EB goes out as EB 00.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The reader's Table, pictured, or the sentence of its error.
std::string readPictured(std::string_view bytes) {
    return testing::pictureOrError([&] { return describeTable(readDelimitedTable(bytes, "pay.csv")); });
}

// The same through the separate steps: decoded text, raw rows, then the building step.
std::string readStepByStep(std::string_view bytes) {
    // The source name and the absent sheet are the same as in the one-call path, so a difference
    // between the pictures can only come from labels, keys, cells or the error.
    return testing::pictureOrError([&] {
        return describeTable(buildTable(parseDelimitedRows(decodeTableText(bytes)), "pay.csv", std::nullopt));
    });
}

// Carries the "error: " prefix because it is compared with a picture; importSentence, used further
// down, gives the sentence without it.
const std::string kHeaderOnly = "error: The file needs a header row and at least one data row.";

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string table;
};

const std::vector<ReadCase>& readCases() {
    // In "a;b,c" both delimiters occur once and the comma is taken, so "a;b" stays one label.
    // Quotes may open in mid-field: pre"quoted, part"post reads as "prequoted, partpost". The row
    // ",,,x" has content only beyond the three labels, so it is not blank and stays as a row of
    // empty cells, while "4" is filled up to three cells. A carriage return alone does not end a
    // row, so "a,b\r1,2\r3,4\r" is a header without data and is refused.
    static const std::vector<ReadCase> cases = {
        {"CRLF line ends", "a,b\r\n1,2\r\n", "source: pay.csv\nsheet: (none)\nlabels: a|b\nkeys: a|b\nrow: 1|2\n"},
        {"semicolons", "name;amount\nAnn;1,5\n",
         "source: pay.csv\nsheet: (none)\nlabels: name|amount\nkeys: name|amount\nrow: Ann|1,5\n"},
        {"comma wins the tie", "a;b,c\n1;2,3\n",
         "source: pay.csv\nsheet: (none)\nlabels: a;b|c\nkeys: ab|c\nrow: 1;2|3\n"},
        {"one column without delimiters", "Name\nAnn Lee\n",
         "source: pay.csv\nsheet: (none)\nlabels: Name\nkeys: name\nrow: Ann Lee\n"},
        {"cells trimmed of no-break spaces and a carriage return", "id,pay,note\n1\r,\u00a0100\u00a0,x\r\n",
         "source: pay.csv\nsheet: (none)\nlabels: id|pay|note\nkeys: id|pay|note\nrow: 1|100|x\n"},
        {"quotes and line feeds inside them", "id,note\n1,\"x,\"\"y\"\"\"\n2,\"two\nlines\"\n",
         "source: pay.csv\nsheet: (none)\nlabels: id|note\nkeys: id|note\nrow: 1|x,\"y\"\nrow: 2|two\nlines\n"},
        {"quotes removed in place, mid-field and doubled",
         "id,note,x\r\n1,\"a \"\"b\"\" c\"d,\"e\"\r\n"
         "2,pre\"quoted, part\"post,\"z\"\"\"\r\n3,\"\",\" \"\r\n",
         "source: pay.csv\nsheet: (none)\nlabels: id|note|x\nkeys: id|note|x\n"
         "row: 1|a \"b\" cd|e\nrow: 2|prequoted, partpost|z\"\nrow: 3||\n"},
        {"blank and delimiter-only rows dropped", "\n,,\nName,name , NAME\n,,, \n\n1,2,3\n,,,x\n4\n",
         "source: pay.csv\nsheet: (none)\nlabels: Name|name|NAME\nkeys: name|name_2|name_3\n"
         "row: 1|2|3\nrow: ||\nrow: 4||\n"},
        {"Cyrillic labels", "\u0418\u043c\u044f;\u0421\u0443\u043c\u043c\u0430\n\u0410\u043d\u043d\u0430;1\n",
         "source: pay.csv\nsheet: (none)\nlabels: \u0418\u043c\u044f|\u0421\u0443\u043c\u043c\u0430\n"
         "keys: column1|column2\nrow: \u0410\u043d\u043d\u0430|1\n"},
        {"quoted fields ending rows, at CRLF and at the text's end", "id,note\r\n1,\"ab\"\r\n2,\"\"cd\r\n3,\"e\"\r",
         "source: pay.csv\nsheet: (none)\nlabels: id|note\nkeys: id|note\nrow: 1|ab\nrow: 2|cd\nrow: 3|e\n"},
        {"UTF-16LE", utf16Le(u"id\tname\r\n7\tZo\u00eb\r\n"),
         "source: pay.csv\nsheet: (none)\nlabels: id|name\nkeys: id|name\nrow: 7|Zo\u00eb\n"},
        {"ISO-8859-1", "name\ncaf\xe9\n", "source: pay.csv\nsheet: (none)\nlabels: name\nkeys: name\nrow: caf\u00e9\n"},
        {"UTF-8 mark", "\xef\xbb\xbf\"id\"\n1\n", "source: pay.csv\nsheet: (none)\nlabels: id\nkeys: id\nrow: 1\n"},
        {"header alone", "a,b\n", kHeaderOnly},
        {"header and blank lines", "a,b\r\n\r\n , \n\n", kHeaderOnly},
        {"lone carriage returns are one row", "a,b\r1,2\r3,4\r", kHeaderOnly},
        {"empty file", "", kHeaderOnly},
    };
    return cases;
}

TEST(ReadDelimitedTable, ReadsTablesAndRefusesTooFewRows) {
    for (const ReadCase& c : readCases()) {
        EXPECT_EQ(readPictured(c.bytes), c.table) << "case: " << c.name;
    }
}

// Refused inputs are compared as well, since both helpers turn an error into text.
TEST(ReadDelimitedTable, StreamsTheSameTableAsTheSeparateSteps) {
    for (const ReadCase& c : readCases()) {
        EXPECT_EQ(readPictured(c.bytes), readStepByStep(c.bytes)) << "case: " << c.name;
    }
}

TEST(ReadDelimitedTable, KeepsNoSheetNameAndReadsMissingKeysAsEmpty) {
    const Table table = readDelimitedTable("id,pay\n1\n", "june.tsv");
    EXPECT_EQ(table.sourceName(), "june.tsv");
    EXPECT_FALSE(table.sheetName().has_value());
    // Two different ways to be missing: the row ends before its pay cell, and no column has the
    // key bank.
    EXPECT_EQ(table.row(0).cellText("pay"), "");
    EXPECT_EQ(table.row(0).cellText("bank"), "");
}

TEST(ReadDelimitedTable, KeepsTheBytesItsCellsView) {
    Table table;
    {
        // String and SharedBytes temporary are both gone when this block ends, so the table itself
        // has to keep the bytes alive. The second row adds a cell whose text differs from its
        // bytes in the file, because its doubled quotes are reduced.
        std::string bytes = "id,note\n7,\"plain\"\n8,\"with \"\"quotes\"\"\"\n";
        table = readDelimitedTable(SharedBytes(std::move(bytes)), "f.csv");
    }
    EXPECT_EQ(table.row(0).cellText("note"), "plain");
    EXPECT_EQ(table.row(1).cellText("id"), "8");
    EXPECT_EQ(table.row(1).cellText("note"), "with \"quotes\"");
}

// A row of the fields "c0" to "c<count - 1>".
std::string namedFields(std::size_t count) {
    std::string row;
    // A count of 3 gives "c0,c1,c2", with a comma before each field but the first.
    for (std::size_t i = 0; i < count; ++i) row += (i == 0 ? "c" : ",c") + std::to_string(i);
    return row + "\n";
}

TEST(ReadDelimitedTable, RefusesHeadersWiderThanAWorksheetAndReadsWideRowsAtTheCostOfTheirBytes) {
    const std::string tooWide = "error: The file has more than 16384 columns.";
    // A million commas put the x in field 1000001, far beyond any permitted header.
    const std::string farContent = std::string(1000000, ',') + "x\n";
    struct Case {
        const char* name;
        std::string text;
        std::string table;  // its last row, or the error
    };
    // The limit applies to the header and counts its empty fields too: "id" and 16384 commas make
    // 16385 columns. Blank rows before the header are not measured, and in data rows the fields
    // past the header are ignored without an error. In the first row, 16384 cells are drawn with
    // 16383 bars between them.
    const Case cases[] = {
        {"16384 columns", namedFields(16384) + "1\n", "row: 1" + std::string(16383, '|') + "\n"},
        {"16385 columns", namedFields(16385) + "1\n", tooWide},
        {"16385 columns, most of them empty", "id" + std::string(16384, ',') + "\n1\n", tooWide},
        {"a blank row of a million fields before the header", std::string(1000000, ',') + "\nid\n1\n", "row: 1\n"},
        {"a row whose only content lies a million fields past the header", "id,pay\n" + farContent, "row: |\n"},
        {"a million fields past the header, beside the cells", "id,pay\n1,2" + farContent, "row: 1|2\n"},
    };
    for (const Case& c : cases) {
        const std::string table = readPictured(c.text);
        // Only the last row is compared, which keeps thousands of labels and keys out of the
        // expected text; an error is compared whole.
        EXPECT_EQ(table.starts_with("error") ? table : table.substr(table.rfind("row: ")), c.table)
            << "case: " << c.name;
    }
    // The building step has to enforce the limit by itself, as it can be handed rows that the
    // one-call reader never saw.
    EXPECT_EQ(testing::importSentence([] {
                  (void)buildTable({std::vector<std::string>(16385, "c"), {"1"}}, "f.csv", std::nullopt);
              }),
              "The file has more than 16384 columns.");
}

// A header and `dataRows` rows, with a blank row after every `blankEvery`-th data row.
std::string tableText(std::size_t dataRows, std::size_t blankEvery) {
    std::string text = "id,pay\n";
    for (std::size_t i = 1; i <= dataRows; ++i) {
        text += std::to_string(i);
        text += ",1\n";
        // Spaces around a delimiter still make a blank row, so these lines must not count towards
        // the row limit.
        if (i % blankEvery == 0) text += " , \n";
    }
    return text;
}

TEST(ReadDelimitedTable, AcceptsTheHeaderAnd200000DataRowsAndNoMore) {
    const std::string tooMany = "The file has more than 200000 rows.";
    struct Case {
        const char* name;
        std::string text;
        std::size_t dataRows;  // 0 when the text is refused
    };
    // A blankEvery of 1000000 is never reached and adds no blank rows, while 100 adds 2000 of
    // them, for 202001 lines with the header. The last case has no line feed after its "x", so the
    // limit must also hold for a row that is ended by the end of the text.
    const Case cases[] = {
        {"200000 data rows", tableText(200000, 1000000), 200000},
        {"200000 data rows and blank rows", tableText(200000, 100), 200000},
        {"200001 data rows", tableText(200001, 1000000), 0},
        {"the 200001st data row ending the text", tableText(200000, 1000000) + "x", 0},
    };
    for (const Case& c : cases) {
        if (c.dataRows == 0) {
            EXPECT_EQ(testing::importSentence([&] { (void)readDelimitedTable(c.text, "f.csv"); }), tooMany)
                << "case: " << c.name;
            // The splitting step must refuse the text on its own, before any table is built.
            EXPECT_EQ(testing::importSentence([&] { (void)parseDelimitedRows(c.text); }), tooMany)
                << "case: " << c.name;
            continue;
        }
        const Table table = readDelimitedTable(c.text, "f.csv");
        EXPECT_EQ(table.rowCount(), c.dataRows) << "case: " << c.name;
        // The ids count from 1, so the last row's id equals the row count only if no blank row was
        // stored and no data row was lost.
        EXPECT_EQ(table.row(c.dataRows - 1).cellText("id"), std::to_string(c.dataRows)) << "case: " << c.name;
        // The raw rows still include the header, hence one more than the data rows.
        EXPECT_EQ(parseDelimitedRows(c.text).size(), c.dataRows + 1) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane
