// The output file writer on every system, Windows included: files under any Unicode name are
// written and replaced whole, nothing is left beside them, and a failed write keeps what was
// there. The POSIX cases (permissions, links, devices, signals) are in file_writer_test.cpp.
#include "results/file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "import/open_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::ScratchFolder;
using testing::writeFileBytes;

// Every name under the folder, sorted, as UTF-8 "sub/name".
[[nodiscard]] std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(utf8FromPath(entry.path().lexically_relative(folder).generic_u8string()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileWriterNames, FilesUnderAnyNameAreWrittenAndReplacedWhole) {
    struct Case {
        const char* name;
        const char* old;  // what is there before, or null
    };
    const Case cases[] = {
        {"changes.csv", nullptr},
        {"Prüfung Ωμέγα.csv", nullptr},
        {"Зарплата 四月 ✓.html", "a much longer old content than the new one, which must not survive at the end"},
        {"report.html", "old"},
    };
    for (const Case& c : cases) {
        const ScratchFolder folder;
        const fs::path path = folder.path() / pathFromUtf8(c.name);
        if (c.old) writeFileBytes(path, c.old);
        const std::string bytes = std::string("Employee,Change\r\n") + c.name + "\r\n";
        writeOutputFile(path, bytes, FileContent::privateData);
        EXPECT_EQ(fileBytes(path), bytes) << c.name;
        EXPECT_EQ(entries(folder.path()), std::vector<std::string>{c.name}) << c.name << ": no temporary is left";
    }
}

TEST(FileWriterNames, AFailedWriteKeepsWhatWasThere) {
    const ScratchFolder folder;
    writeFileBytes(folder.path() / "kept.csv", "old");
    fs::create_directories(folder.path() / pathFromUtf8("Ordner ä.csv"));
    const std::vector<std::string> before = entries(folder.path());

    const fs::path missing = folder.path() / pathFromUtf8("fehlt/übersicht.csv");
    try {
        writeOutputFile(missing, "new", FileContent::privateData);
        ADD_FAILURE() << "written into a missing folder";
    } catch (const FileWriteError& failure) {
        EXPECT_EQ(failure.message(), "Could not write " + utf8FromPath(missing) + ": No such file or directory.");
    }
    // The reason for a folder differs between systems; that it fails and harms nothing does not.
    EXPECT_THROW(writeOutputFile(folder.path() / pathFromUtf8("Ordner ä.csv"), "new", FileContent::privateData),
                 FileWriteError);
    EXPECT_EQ(fileBytes(folder.path() / "kept.csv"), "old");
    EXPECT_EQ(entries(folder.path()), before);
}

TEST(FileWriterNames, RefusesToWriteOverAnInputUnderAnotherSpelling) {
    const ScratchFolder folder;
    const fs::path input = folder.path() / pathFromUtf8("März.csv");
    writeFileBytes(input, "Employee ID,Gross\nE-1,100\n");
    fs::create_directories(folder.path() / "sub");
    for (const char* name : {"März.csv", "./März.csv", "sub/../März.csv"}) {
        const fs::path path = folder.path() / pathFromUtf8(name);
        EXPECT_THROW(writeOutputFile(path, "Employee,Change\r\n", FileContent::privateData, {input}), FileWriteError)
            << name;
        EXPECT_EQ(fileBytes(input), "Employee ID,Gross\nE-1,100\n") << name;
    }
}

}  // namespace
}  // namespace tallyvane
