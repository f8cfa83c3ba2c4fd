/*
 * Tests how readTableFile picks a reader for a file and refuses empty or oversized input. The
 * pictures show which reader ran: the brackets hold a sheet name for a workbook and a dash for
 * delimited text. The same bytes are passed under several names, which separates the effect of the
 * name from that of the content.
 */
#include <gtest/gtest.h>

#include "import/read_table_file.h"
#include "workbook_test_support.h"
#include "zip_test_writer.h"

namespace tallyvane {
namespace {

// The reader's Table as "source [sheet]: labels / rows", or "error: " + sentence.
std::string readPictured(std::string_view bytes, const std::string& name, std::size_t limit = kDefaultFileSizeLimit) {
    return testing::pictureOrError([&] {
        const Table table = readTableFile(bytes, name, limit);
        return table.sourceName() + " [" + table.sheetName().value_or("-") + "]\n" + testing::rowsPicture(table);
    });
}

// One column with the header "id" as inline text and the number 7 below it. The sheet name "Data"
// in the expected pictures comes from makeWorkbook, not from this XML.
const std::string kWorkbook = testing::makeWorkbook(testing::worksheetXml(
    R"(<row><c r="A1" t="inlineStr"><is><t>id</t></is></c></row><row><c r="A2"><v>7</v></c></row>)"));
const std::string kCsv = "id,name\n7,Ann\n";

TEST(ReadTableFile, ChoosesTheReaderByNameAndSignature) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string fileName;
        std::string expected;
    };
    const std::string oldXls = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0');
    const std::string emptyZip = testing::makeZip({});
    // A ZIP signature outweighs the name, so a workbook called .csv is still read as one; an
    // archive without entries counts too, although it begins with its end record. Without a
    // signature, .xlsx still leads to the workbook reader, and text fails there. "PK" alone proves
    // nothing: "PK_ID" is read as text, and so are the four bytes PK 03 04 with nothing after
    // them.
    const std::vector<Case> cases = {
        {"empty workbook name", "", "book.xlsx", "error: The file is empty."},
        {"empty text", "", "a.csv", "error: The file is empty."},
        {"upper-case extension", kWorkbook, "Payroll.XLSX", "Payroll.XLSX [Data]\nid\n7\n"},
        {"macro workbook", kWorkbook, "data.xlsm", "data.xlsm [Data]\nid\n7\n"},
        {"workbook named .xls", kWorkbook, "data.xls", "data.xls [Data]\nid\n7\n"},
        {"workbook named .csv", kWorkbook, "data.csv", "data.csv [Data]\nid\n7\n"},
        {"empty archive by signature", emptyZip, "x.txt", "error: The XLSX file is missing xl/workbook.xml."},
        {"old binary workbook", oldXls, "data.xls", "error: Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"old binary workbook, upper case", oldXls, "DATA.XLS", "error: Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"text named .xlsx", kCsv, "data.xlsx", "error: This XLSX file is not a valid ZIP-based workbook."},
        {"text that begins with PK", "PK_ID,Name\n1,Ann\n", "ids.csv", "ids.csv [-]\nPK_ID|Name\n1|Ann\n"},
        {"four bytes PK,x", "PK,x", "a.csv", "error: The file needs a header row and at least one data row."},
        {"a bare signature is not an archive", std::string("PK\x03\x04", 4), "a.csv",
         "error: The file needs a header row and at least one data row."},
        {"text", kCsv, "pay.tsv", "pay.tsv [-]\nid|name\n7|Ann\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(readPictured(c.bytes, c.fileName), c.expected) << c.name;
}

TEST(ReadTableFile, RefusesInputOverTheLimitOnly) {
    const std::size_t picked = kPickedFileSizeLimit;
    std::string atLimit = "id,name\n7,Ann\n";
    // The padding follows the last line feed, so it forms one long blank row that is dropped. The
    // file reaches the limit exactly and the table stays the same.
    atLimit.resize(picked, ' ');
    EXPECT_EQ(readPictured(atLimit, "big.csv", picked), "big.csv [-]\nid|name\n7|Ann\n");
    EXPECT_EQ(readPictured(atLimit + " ", "big.csv", picked), "error: The file is larger than 20 MB.");
    // No limit is passed, so the default applies. The bytes are no workbook either, so the size is
    // checked before the content.
    EXPECT_EQ(readPictured(std::string(kDefaultFileSizeLimit + 1, 'x'), "big.xlsx"), "error: The file is larger than 15 MB.");
    EXPECT_EQ(readPictured(kCsv, "small.csv", kCsv.size()), "small.csv [-]\nid|name\n7|Ann\n");
    // The text is 14 bytes long and the limit 13, which the sentence shows in whole megabytes as
    // 0.
    EXPECT_EQ(readPictured(kCsv, "small.csv", kCsv.size() - 1), "error: The file is larger than 0 MB.");
}

}  // namespace
}  // namespace tallyvane
