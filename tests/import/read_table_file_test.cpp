/*
 * Feeds bytes built in memory and a file name to readTableFile and compares one string that holds
 * either the whole table or the refusal. readPictured makes that string, so a success and a
 * failure fit the same list of cases. The inputs come from the workbook and ZIP helpers, from
 * compoundFile and from plain text; kWorkbook and kCsv are shared by the tests and stay constant.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import/read_table_file.h"
#include "workbook_test_support.h"
#include "zip_test_writer.h"

namespace tallyvane {
namespace {

// The reader's Table as "source [sheet]: labels / rows", or "error: " + sentence.
std::string readPictured(std::string_view bytes, const std::string& name, std::size_t limit = kDefaultFileSizeLimit) {
    return testing::pictureOrError([&] {
        const Table table = readTableFile(bytes, name, limit);
        // Text files have no sheet name and show "[-]", so the bracket also tells which reader
        // ran: "[Data]" under a .csv name means the workbook reader.
        return table.sourceName() + " [" + table.sheetName().value_or("-") + "]\n" + testing::rowsPicture(table);
    });
}

// A Compound File Binary container of 512-byte sectors: the header, one FAT sector (sector 0)
// and the directory in sectors 1 onwards, holding the root and streams of the given names. An
// encrypted workbook holds "EncryptionInfo" and "EncryptedPackage"; an old ".xls" a "Workbook".
std::string compoundFile(const std::vector<std::string>& streams) {
    // Writes the low byte first, as the container format requires: 0xFFFE in two bytes becomes FE
    // FF. The target range must already exist in the string, since nothing is appended.
    const auto put = [](std::string& bytes, std::size_t at, std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::vector<std::string> names = {"Root Entry"};
    names.insert(names.end(), streams.begin(), streams.end());
    // A directory entry takes 128 bytes, four to a sector, rounded up: three names need one
    // sector, six need two.
    const std::size_t directorySectors = (names.size() + 3) / 4;
    std::string bytes(512 * (2 + directorySectors), '\0');
    bytes.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    put(bytes, 0x1A, 3, 2);  // major version
    put(bytes, 0x1C, 0xFFFE, 2);
    put(bytes, 0x1E, 9, 2);  // 512-byte sectors
    put(bytes, 0x2C, 1, 4);  // one FAT sector
    put(bytes, 0x30, 1, 4);  // the directory starts at sector 1
    for (std::size_t i = 0; i < 109; ++i) put(bytes, 0x4C + 4 * i, i == 0 ? 0 : 0xFFFFFFFF, 4);
    const std::size_t fat = 512;  // sector 0
    for (std::size_t i = 0; i < 128; ++i) put(bytes, fat + 4 * i, 0xFFFFFFFF, 4);
    put(bytes, fat, 0xFFFFFFFD, 4);  // sector 0 holds the FAT
    for (std::size_t d = 0; d < directorySectors; ++d) {
        // Chains the directory sectors in order: with two of them, sector 1 points to 2 and sector
        // 2 holds the end-of-chain mark.
        put(bytes, fat + 4 * (1 + d), d + 1 == directorySectors ? 0xFFFFFFFE : static_cast<std::uint32_t>(d + 2), 4);
    }
    for (std::size_t n = 0; n < names.size(); ++n) {
        const std::size_t entry = 1024 + 128 * n;
        // Names are UTF-16 little-endian, so an ASCII letter fills the low byte only. The field
        // has 64 bytes, which allows 31 characters and the closing zero.
        for (std::size_t i = 0; i < names[n].size(); ++i) bytes[entry + 2 * i] = names[n][i];
        put(bytes, entry + 64, static_cast<std::uint32_t>(2 * (names[n].size() + 1)), 2);
        bytes[entry + 66] = n == 0 ? 5 : 2;  // root storage, then streams
    }
    return bytes;
}

const std::string kWorkbook = testing::makeWorkbook(testing::worksheetXml(
    R"(<row><c r="A1" t="inlineStr"><is><t>id</t></is></c></row><row><c r="A2"><v>7</v></c></row>)"));
const std::string kCsv = "id,name\n7,Ann\n";

// Empty input is refused first, whatever the name. A workbook's bytes are then enough to choose
// the workbook reader, and an .xlsx name alone also chooses it, which is why plain text under that
// name is refused.
TEST(ReadTableFile, ChoosesTheReaderByNameAndSignature) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string fileName;
        std::string expected;
    };
    const std::string oldXls = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0');
    // An archive without entries is just its end record, which starts with PK 05 06 instead of PK
    // 03 04.
    const std::string emptyZip = testing::makeZip({});
    const std::vector<Case> cases = {
        {"empty workbook name", "", "book.xlsx", "error: The file is empty."},
        {"empty text", "", "a.csv", "error: The file is empty."},
        {"upper-case extension", kWorkbook, "Payroll.XLSX", "Payroll.XLSX [Data]\nid\n7\n"},
        {"macro workbook", kWorkbook, "data.xlsm", "data.xlsm [Data]\nid\n7\n"},
        {"workbook named .xls", kWorkbook, "data.xls", "data.xls [Data]\nid\n7\n"},
        {"workbook named .csv", kWorkbook, "data.csv", "data.csv [Data]\nid\n7\n"},
        {"empty archive by signature", emptyZip, "x.txt", "error: The XLSX file is missing xl/workbook.xml."},
        {"old binary workbook", oldXls, "data.xls",
         "error: Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"old binary workbook, upper case", oldXls, "DATA.XLS",
         "error: Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"text named .xlsx", kCsv, "data.xlsx", "error: This XLSX file is not a valid ZIP-based workbook."},
        {"text that begins with PK", "PK_ID,Name\n1,Ann\n", "ids.csv", "ids.csv [-]\nPK_ID|Name\n1|Ann\n"},
        {"four bytes PK,x", "PK,x", "a.csv", "error: The file needs a header row and at least one data row."},
        {"a bare signature is not an archive", std::string("PK\x03\x04", 4), "a.csv",
         "error: The file needs a header row and at least one data row."},
        {"text", kCsv, "pay.tsv", "pay.tsv [-]\nid|name\n7|Ann\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(readPictured(c.bytes, c.fileName), c.expected) << c.name;
}

// A workbook saved with a password is no ZIP archive: it is refused with what to do, whatever its
// name; an old binary workbook keeps its own refusal.
TEST(ReadTableFile, RefusesPasswordProtectedWorkbooks) {
    const std::string protectedSentence =
        "error: This workbook is protected by a password. Open it in your spreadsheet program, save a copy "
        "without the password (or as CSV), and load that copy.";
    const std::string oldXlsSentence = "error: Old .xls files are not supported. Save the file as .xlsx or .csv.";
    const std::string encrypted = compoundFile({"EncryptionInfo", "EncryptedPackage"});
    struct Case {
        const char* name;
        std::string bytes;
        std::string fileName;
        std::string expected;
    };
    // Both stream names must be present in full. In the two-sector case the root and three streams
    // fill the first directory sector, which leaves both names in the second. Cutting the
    // container at 1024 bytes keeps the header and the FAT but no directory, so nothing shows a
    // password.
    const std::vector<Case> cases = {
        {"protected .xlsx", encrypted, "pay.xlsx", protectedSentence},
        {"protected, named .xls", encrypted, "pay.xls", protectedSentence},
        {"protected, named .csv", encrypted, "pay.csv", protectedSentence},
        {"directory over two sectors",
         compoundFile({"\x06"
                       "DataSpaces",
                       "Version", "DataSpaceMap", "EncryptionInfo", "EncryptedPackage"}),
         "pay.xlsx", protectedSentence},
        {"old binary workbook", compoundFile({"Workbook", "\x05SummaryInformation"}), "pay.xls", oldXlsSentence},
        {"only one of the two streams", compoundFile({"EncryptionInfo"}), "pay.xls", oldXlsSentence},
        {"names that only begin alike", compoundFile({"EncryptionInfoX", "EncryptedPackag"}), "pay.xls",
         oldXlsSentence},
        {"container cut short", encrypted.substr(0, 1024), "pay.xls", oldXlsSentence},
        {"not a container", "EncryptionInfo,EncryptedPackage\n1,2\n", "pay.csv",
         "pay.csv [-]\nEncryptionInfo|EncryptedPackage\n1|2\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(readPictured(c.bytes, c.fileName), c.expected) << c.name;
}

TEST(ReadTableFile, RefusesInputOverTheLimitOnly) {
    const std::size_t picked = kPickedFileSizeLimit;
    std::string atLimit = "id,name\n7,Ann\n";
    // The padding forms one last blank row, which the reader drops, so the table stays the same at
    // exactly the limit.
    atLimit.resize(picked, ' ');
    EXPECT_EQ(readPictured(atLimit, "big.csv", picked), "big.csv [-]\nid|name\n7|Ann\n");
    EXPECT_EQ(readPictured(atLimit + " ", "big.csv", picked), "error: The file is larger than 20 MB.");
    // The size is checked before the format: these bytes are no workbook either, yet the size is
    // what is reported.
    EXPECT_EQ(readPictured(std::string(kDefaultFileSizeLimit + 1, 'x'), "big.xlsx"),
              "error: The file is larger than 15 MB.");
    EXPECT_EQ(readPictured(kCsv, "small.csv", kCsv.size()), "small.csv [-]\nid|name\n7|Ann\n");
    // The limit is 13 bytes here, and the sentence gives whole megabytes rounded down, hence 0.
    EXPECT_EQ(readPictured(kCsv, "small.csv", kCsv.size() - 1), "error: The file is larger than 0 MB.");
}

}  // namespace
}  // namespace tallyvane
