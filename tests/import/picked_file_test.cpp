// Reading a picked file: the size check before reading, unreadable files, and the Table.
#include "import/picked_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "import/import_error.h"
#include "tests/support/error_sentence.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

using testing::errorSentence;
using testing::ScratchFolder;

constexpr std::size_t kLimit = kPickedFileSizeLimit;

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(PickedFileTest, TheReportedSizeIsCheckedBeforeReading) {
    ScratchFolder folder;
    const std::string atLimit = folder.file("at-limit.csv");
    const std::string overLimit = folder.file("over-limit.csv");
    // Sparse files: the size is what counts, not the bytes on disk.
    writeFile(atLimit, "");
    std::filesystem::resize_file(atLimit, kLimit);
    writeFile(overLimit, "");
    std::filesystem::resize_file(overLimit, kLimit + 1);

    EXPECT_EQ(readPickedFile(atLimit, kLimit, "at-limit.csv").size(), kLimit);
    // Unreadable but over the limit: refused by its size, so it was never opened.
    ASSERT_EQ(::chmod(overLimit.c_str(), 0), 0);
    EXPECT_EQ(errorSentence<PickedFileError>([&] { (void)readPickedFile(overLimit, kLimit, "over-limit.csv"); }),
              "The file is larger than 20 MB.");
}

TEST(PickedFileTest, AFileOfUnknownSizeIsReadOnePastTheLimitAndThenRefusedAsATable) {
    ScratchFolder folder;
    const std::string pipe = folder.file("payroll.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader stops one byte past the limit: the writer's next write then fails instead of
    // ending the process.
    const auto previousAction = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        std::ofstream out(pipe, std::ios::binary);
        const std::string block(1 << 20, 'a');
        for (int i = 0; i < 24 && out; ++i) out << block;  // 24 MiB, more than is read
    });
    EXPECT_EQ(errorSentence<ImportError>([&] { (void)readPickedTable(pipe, "payroll.csv"); }),
              "The file is larger than 20 MB.");
    writer.join();
    std::signal(SIGPIPE, previousAction);
}

TEST(PickedFileTest, FilesThatCannotBeReadNameTheFileAndTheReason) {
    ScratchFolder folder;
    const std::string locked = folder.file("locked.csv");
    writeFile(locked, "id,gross\n1,2\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    std::filesystem::create_directory(folder.path() / "payrolls");
    const bool rootReadsAnyway = ::geteuid() == 0;

    struct Case {
        const char* name;
        std::string path;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"vanished", folder.file("gone.csv"), "Could not read gone.csv: No such file or directory."},
        {"a folder", folder.file("payrolls"), "Could not read payrolls: Is a directory."},
    };
    if (!rootReadsAnyway) cases.push_back({"no permission", locked, "Could not read locked.csv: Permission denied."});
    for (const Case& c : cases) {
        EXPECT_EQ(errorSentence<PickedFileError>([&] { (void)readPickedFile(c.path, kLimit, baseName(c.path)); }),
                  c.expected)
            << c.name;
    }
}

TEST(PickedFileTest, APickedTableIsReadUnderItsBaseName) {
    ScratchFolder folder;
    const std::string path = folder.file("Payroll.XLSX");
    writeFile(path, "PK_ID,Name\n1,Ana\n");  // an archive by its first bytes, whatever the name
    EXPECT_EQ(errorSentence<ImportError>([&] { (void)readPickedTable(path, "Payroll.XLSX"); }),
              "This XLSX file is not a valid ZIP-based workbook.");
    writeFile(path, "");
    EXPECT_EQ(errorSentence<ImportError>([&] { (void)readPickedTable(path, "Payroll.XLSX"); }), "The file is empty.");

    const std::string csv = folder.file("march.csv");
    writeFile(csv, "id,gross\nE-1,100\n");
    const Table table = readPickedTable(csv, "march.csv");
    EXPECT_EQ(table.rowCount(), 1u);
    EXPECT_EQ(table.row(0).cellText("gross"), "100");  // the cells outlive the reader's bytes
    EXPECT_EQ(baseName(csv), "march.csv");
}

}  // namespace
}  // namespace tallyvane
