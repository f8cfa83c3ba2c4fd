// Reading a picked file: the size check before reading, unreadable files, and the Table.
// What needs POSIX (pipes, permissions) is in picked_file_posix_test.cpp.
#include "import/picked_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "import/import_error.h"
#include "tests/support/error_sentence.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

using testing::errorSentence;
using testing::ScratchFolder;
using testing::writeFileBytes;

constexpr std::size_t kLimit = kPickedFileSizeLimit;

TEST(PickedFileTest, TheReportedSizeIsCheckedBeforeReading) {
    ScratchFolder folder;
    const std::string atLimit = folder.file("at-limit.csv");
    const std::string overLimit = folder.file("over-limit.csv");
    // Sparse files: the size is what counts, not the bytes on disk.
    writeFileBytes(atLimit, "");
    std::filesystem::resize_file(atLimit, kLimit);
    writeFileBytes(overLimit, "");
    std::filesystem::resize_file(overLimit, kLimit + 1);

    EXPECT_EQ(readPickedFile(atLimit, kLimit, "at-limit.csv").size(), kLimit);
    EXPECT_EQ(errorSentence<PickedFileError>([&] { (void)readPickedFile(overLimit, kLimit, "over-limit.csv"); }),
              "The file is larger than 20 MB.");
}

TEST(PickedFileTest, FilesThatCannotBeReadNameTheFileAndTheReason) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "payrolls");

    struct Case {
        const char* name;
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"vanished", folder.file("gone.csv"), "Could not read gone.csv: No such file or directory."},
        {"a folder", folder.file("payrolls"), "Could not read payrolls: Is a directory."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorSentence<PickedFileError>([&] { (void)readPickedFile(c.path, kLimit, baseName(c.path)); }),
                  c.expected)
            << c.name;
    }
}

TEST(PickedFileTest, APickedTableIsReadUnderItsBaseName) {
    ScratchFolder folder;
    const std::string path = folder.file("Payroll.XLSX");
    writeFileBytes(path, "PK_ID,Name\n1,Ana\n");  // an archive by its first bytes, whatever the name
    EXPECT_EQ(errorSentence<ImportError>([&] { (void)readPickedTable(path, "Payroll.XLSX"); }),
              "This XLSX file is not a valid ZIP-based workbook.");
    writeFileBytes(path, "");
    EXPECT_EQ(errorSentence<ImportError>([&] { (void)readPickedTable(path, "Payroll.XLSX"); }), "The file is empty.");

    const std::string csv = folder.file("march.csv");
    writeFileBytes(csv, "id,gross\nE-1,100\n");
    const Table table = readPickedTable(csv, "march.csv");
    EXPECT_EQ(table.rowCount(), 1u);
    EXPECT_EQ(table.row(0).cellText("gross"), "100");  // the cells outlive the reader's bytes
    EXPECT_EQ(baseName(csv), "march.csv");
}

}  // namespace
}  // namespace tallyvane
