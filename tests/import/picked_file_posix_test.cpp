// Reading a picked file where POSIX has more to say: pipes, whose size is not known before
// reading, and files the user may not read.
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
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

using testing::errorSentence;
using testing::ScratchFolder;
using testing::writeFileBytes;

constexpr std::size_t kLimit = kPickedFileSizeLimit;

TEST(PickedFilePosixTest, AnUnreadableFileOverTheLimitIsRefusedByItsSizeWithoutOpening) {
    ScratchFolder folder;
    const std::string overLimit = folder.file("over-limit.csv");
    writeFileBytes(overLimit, "");
    std::filesystem::resize_file(overLimit, kLimit + 1);
    ASSERT_EQ(::chmod(overLimit.c_str(), 0), 0);
    EXPECT_EQ(errorSentence<PickedFileError>([&] { (void)readPickedFile(overLimit, kLimit, "over-limit.csv"); }),
              "The file is larger than 20 MB.");
}

TEST(PickedFilePosixTest, AFileOfUnknownSizeIsReadOnePastTheLimitAndThenRefusedAsATable) {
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

TEST(PickedFilePosixTest, AFileWithoutReadPermissionNamesTheReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    ScratchFolder folder;
    const std::string locked = folder.file("locked.csv");
    writeFileBytes(locked, "id,gross\n1,2\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    EXPECT_EQ(errorSentence<PickedFileError>([&] { (void)readPickedFile(locked, kLimit, "locked.csv"); }),
              "Could not read locked.csv: Permission denied.");
}

}  // namespace
}  // namespace tallyvane
