// The output file writer against real files in a private folder: what it must not harm, and
// what it must not leave behind.
#include "results/file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "results/file_writer_platform.h"
#include "tests/support/file_bytes.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;
using detail::TemporaryKind;
using testing::fileBytes;

// Tests that loop over this call detail::writeOutputFile, which takes the kind of temporary as its
// last argument, so the same promises are checked for either way of writing.
constexpr TemporaryKind kBothKinds[] = {TemporaryKind::unnamedWhereOffered, TemporaryKind::named};

[[nodiscard]] const char* kindName(TemporaryKind kind) {
    return kind == TemporaryKind::named ? "named temporary" : "unnamed temporary";
}

void writeText(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Uses lstat, so a link is described itself and not the file it points to. The check is an EXPECT
// because an ASSERT needs a function that returns void; after a failure the caller gets the zeroed
// status.
[[nodiscard]] struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// The mask drops the file type bits, which st_mode holds as well, and keeps the permissions with
// the set-ID and sticky bits, so the result compares directly with values such as 0640.
[[nodiscard]] mode_t permissionsOf(const fs::path& path) { return statusOf(path).st_mode & 07777; }

// The alphabet repeats every 26 bytes, so byte 25 is z and byte 26 is a again. Pieces of 64 KiB
// start at different letters (65,536 leaves 16 over after division by 26), so two neighbouring
// pieces in the wrong order show up in a comparison.
[[nodiscard]] std::string payload(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// Limits the size of files this process writes (the fault that a full disk gives), and lets
// the write fail with EFBIG rather than end the process with SIGXFSZ.
class FileSizeLimit {
public:
    // Must outlive the write under test and nothing more, since both the limit and the signal's
    // handling apply to the whole process.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit goes back before the handler. The other way round there would be a moment with the
    // low limit and the default action, in which a long write would end the test process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the saved limit and handler a second time, at a moment when something
    // else may have set them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// Each test works in a fresh folder that only its owner can enter, under a fixed umask.
class FileWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in this very buffer, so the string must be writable,
        // and afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "tallyvane-writer-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        folder_ = pattern;
        // Fixes the permissions that new files get, whatever the machine's own setting: a mode of
        // 0666 comes out as 0644. The mask belongs to the whole process, so the old one is kept
        // for TearDown.
        previousUmask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(previousUmask_);
        fs::remove_all(folder_);
    }

    [[nodiscard]] const fs::path& folder() const { return folder_; }

    // Every name under the folder, sorted, as "sub/name".
    [[nodiscard]] std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // The iterator does not descend into linked folders by default, and lexically_relative
        // works on the text of the path alone, so a link is listed under its own name and not
        // under its target's.
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            names.push_back(entry.path().lexically_relative(folder_).generic_string());
        }
        // Folder iteration has no promised order. Tests that expect several names must sort theirs
        // in the same way.
        std::sort(names.begin(), names.end());
        return names;
    }

    // A writer replacing "kept.csv" ("old") is stopped by each signal in the middle of writing;
    // the old file must stay as it was, with nothing beside it.
    void expectStoppedWriterLeavesOnlyTheOldFile(TemporaryKind kind, const std::vector<int>& signals);

private:
    fs::path folder_;
    mode_t previousUmask_ = 0;
};

TEST_F(FileWriter, NewFileHoldsTheBytesAndPayrollDataOnlyItsOwnerCanRead) {
    struct Case {
        FileContent content;
        mode_t mode;
    };
    // 0600 has no bit that this umask could clear, whereas 0644 is what it leaves of 0666.
    const Case cases[] = {{FileContent::privateData, 0600}, {FileContent::plain, 0644}};  // the umask is 022
    std::vector<std::string> written;
    for (const TemporaryKind kind : kBothKinds) {
        for (const Case& c : cases) {
            const std::string name =
                std::string(kindName(kind)) + (c.content == FileContent::privateData ? " private" : " plain");
            const std::string bytes = "Employee,Change\r\n" + name + "\r\n";
            detail::writeOutputFile(folder() / name, bytes, c.content, {}, kind);
            EXPECT_EQ(fileBytes(folder() / name), bytes) << name;
            EXPECT_EQ(permissionsOf(folder() / name), c.mode) << name;
            written.push_back(name);
        }
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(entries(), written) << "no temporary is left";
}

TEST_F(FileWriter, ReplacedFileKeepsItsPermissionsAndOwner) {
    struct Case {
        mode_t mode;
        FileContent content;
    };
    // Most of these modes differ from what a new file would get. 0664 also has the group write bit
    // that the umask clears, so a mode handed only to the creation of a file would come out as
    // 0644 and fail.
    const Case cases[] = {{0600, FileContent::privateData},
                          {0640, FileContent::privateData},
                          {0604, FileContent::plain},
                          {0664, FileContent::plain}};
#ifdef TALLYVANE_PORTABLE_FILE_WRITER
    const bool root = false;  // the standard library cannot set an owner
#else
    const bool root = ::geteuid() == 0;
#endif
    for (const TemporaryKind kind : kBothKinds) {
        for (const Case& c : cases) {
            const fs::path path = folder() / "kept.csv";
            // The greater length matters: if the new bytes were put over the old ones without
            // cutting the file, the rest of this text would still follow them.
            writeText(path, "old content that is longer than the new one");
            // The file stays from one round to the next with the previous mode, and opening an
            // existing file does not change it, so the mode is set anew each time.
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
            // Only root can give a file away; the owner that root sets must survive the write.
            if (root) {
                ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
            }

            detail::writeOutputFile(path, "new", c.content, {}, kind);
            const std::string label = std::string(kindName(kind)) + " mode " + std::to_string(c.mode);
            EXPECT_EQ(fileBytes(path), "new") << label;
            EXPECT_EQ(permissionsOf(path), c.mode) << label;
            if (root) {
                EXPECT_EQ(statusOf(path).st_uid, 4242u) << label;
                EXPECT_EQ(statusOf(path).st_gid, 4343u) << label;
            }
            EXPECT_EQ(entries(), std::vector<std::string>{"kept.csv"}) << label;
        }
    }
}

TEST_F(FileWriter, DeviceIsWrittenInPlace) {
    // A node of the null device in the test's own folder: the same device as /dev/null, without
    // putting the machine's /dev/null at stake should the writer go wrong.
    const fs::path device = folder() / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root (CAP_MKNOD): " << std::strerror(errno);
    }
    // A file system can allow a device node to be made and still refuse to open it, for instance
    // when mounted with nodev. The probe keeps that from looking like a failure of the writer.
    const int probe = ::open(device.c_str(), O_WRONLY);
    if (probe < 0) GTEST_SKIP() << "this file system does not open device nodes: " << std::strerror(errno);
    ::close(probe);

    writeOutputFile(device, "payroll data", FileContent::privateData);
    const struct stat status = statusOf(device);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    // st_rdev tells which device the node stands for. A writer that renamed a temporary over the
    // node would leave a regular file here and fail the check above as well.
    EXPECT_EQ(status.st_rdev, ::makedev(1, 3));
    EXPECT_EQ(entries(), std::vector<std::string>{"null"});
}

TEST_F(FileWriter, FifoIsWrittenInPlaceToItsReader) {
    const fs::path fifo = folder() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // More than a pipe holds, so the writer waits for the reader.
    const std::string bytes = payload(200 * 1024);

    // Opened without waiting for a writer, so that a writer that never comes is a failure
    // after five seconds rather than a test that hangs.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    std::string received;
    // The reader needs its own thread because the write below blocks once the pipe is full, and
    // nobody would then be left to empty it.
    std::thread reading([&] {
        pollfd wait{reader, POLLIN, 0};
        char chunk[65536];
        // The five seconds apply to each wait, not to the whole transfer. With chunks of 64 KiB
        // the 200 KiB take at least four reads, and the loop ends as soon as all bytes are in.
        while (received.size() < bytes.size() && ::poll(&wait, 1, 5000) > 0) {
            const ssize_t got = ::read(reader, chunk, sizeof chunk);
            if (got > 0) received.append(chunk, static_cast<std::size_t>(got));
            // A read of 0 bytes means that no writer holds the pipe open. Together with POLLHUP it
            // means that the writer has come and gone, so waiting longer would bring nothing.
            if (got == 0 && (wait.revents & POLLHUP)) break;
        }
    });
    writeOutputFile(fifo, bytes, FileContent::privateData);
    // Until this join the reading thread owns the received bytes, so they may be compared only
    // afterwards. The descriptor must stay open until then too.
    reading.join();
    ::close(reader);

    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not 200 KiB of text.
    EXPECT_TRUE(received == bytes) << "received " << received.size() << " of " << bytes.size() << " bytes";
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(entries(), std::vector<std::string>{"pipe"});
}

TEST_F(FileWriter, LinkIsFollowedAndItsTargetReplaced) {
    struct Case {
        const char* name;
        // Name and where it points, in the folders "a" and "b"; a leading "/" stands for the
        // test's folder.
        std::vector<std::pair<std::string, std::string>> links;
        std::string written;  // the link the writer is given
        std::string target;   // the file that gets the bytes
        bool targetExists;
    };
    // A relative link counts from the folder that holds it, not from the working folder:
    // a/link.csv pointing to ../b/real.csv means b/real.csv. A writer that resolved it from
    // elsewhere would miss the target or put the file in the wrong place.
    const Case cases[] = {
        {"link beside its target", {{"b/link.csv", "real.csv"}}, "b/link.csv", "b/real.csv", true},
        {"link into another folder", {{"a/link.csv", "../b/real.csv"}}, "a/link.csv", "b/real.csv", true},
        {"link to a link",
         {{"a/first.csv", "second.csv"}, {"a/second.csv", "../b/real.csv"}},
         "a/first.csv",
         "b/real.csv",
         true},
        {"link to an absolute path", {{"a/link.csv", "/b/real.csv"}}, "a/link.csv", "b/real.csv", true},
        {"link to a file not yet there", {{"a/link.csv", "../b/new.csv"}}, "a/link.csv", "b/new.csv", false},
    };
    for (const TemporaryKind kind : kBothKinds) {
        for (const Case& c : cases) {
            const std::string label = std::string(kindName(kind)) + ", " + c.name;
            fs::create_directories(folder() / "a");
            fs::create_directories(folder() / "b");
            std::vector<std::string> expected = {"a", "b", c.target};
            if (c.targetExists) {
                writeText(folder() / c.target, "old");
                // 0640 is unlike the 0600 of a new private file, so the permission check below can
                // tell a kept mode from a fresh one.
                ASSERT_EQ(::chmod((folder() / c.target).c_str(), 0640), 0);
            }
            for (const auto& [name, pointsTo] : c.links) {
                // Only a destination with a leading slash is turned into a full path, so
                // /b/real.csv lands inside the test's folder. The others are passed on unchanged
                // and stay relative links.
                const std::string destination =
                    pointsTo.starts_with("/") ? (folder() / pointsTo.substr(1)).string() : pointsTo;
                fs::create_symlink(destination, folder() / name);
                expected.push_back(name);
            }
            std::sort(expected.begin(), expected.end());

            detail::writeOutputFile(folder() / c.written, "new", FileContent::privateData, {}, kind);
            EXPECT_EQ(fileBytes(folder() / c.target), "new") << label;
            EXPECT_EQ(permissionsOf(folder() / c.target), c.targetExists ? 0640u : 0600u) << label;
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder() / c.written))) << label;
            EXPECT_EQ(entries(), expected) << label;
            // The next round makes links of the same names, which fails while the old ones exist,
            // and entries() would list leftovers.
            fs::remove_all(folder() / "a");
            fs::remove_all(folder() / "b");
        }
    }
}

TEST_F(FileWriter, RefusesToWriteOverAnInputUnderAnyName) {
    const fs::path input = folder() / "prev.csv";
    writeText(input, "Employee ID,Gross\nE-1,100\n");
    fs::create_directories(folder() / "sub");
    fs::create_symlink("prev.csv", folder() / "alias.csv");
    fs::create_hard_link(input, folder() / "hard.csv");
    // The first input is never created and the real one comes second, so the check has to get past
    // a missing file and look at the whole list.
    const std::vector<fs::path> inputs = {folder() / "cur.csv", input};

    for (const char* name : {"prev.csv", "./prev.csv", "sub/../prev.csv", "alias.csv", "hard.csv"}) {
        const fs::path path = folder() / name;
        try {
            writeOutputFile(path, "Employee,Change\r\n", FileContent::privateData, inputs);
            ADD_FAILURE() << name << " was written";
        } catch (const FileWriteError& refused) {
            // The message carries the path as the caller spelled it, so for alias.csv it names the
            // alias and not prev.csv.
            EXPECT_EQ(refused.message(), path.string() + " is one of the payroll files being checked.") << name;
            EXPECT_EQ(refused.reason(), "It is one of the payroll files being checked") << name;
            EXPECT_EQ(refused.path(), path.string()) << name;
        }
        EXPECT_EQ(fileBytes(input), "Employee ID,Gross\nE-1,100\n") << name;
    }
    // With the same inputs another name in the same folder is still written, so the refusal
    // concerns the file itself and not where it lies.
    writeOutputFile(folder() / "changes.csv", "Employee,Change\r\n", FileContent::privateData, inputs);
    EXPECT_EQ(fileBytes(folder() / "changes.csv"), "Employee,Change\r\n");
}

TEST_F(FileWriter, SameFileKnowsTwoNamesOfOneFile) {
    writeText(folder() / "one.csv", "1");
    writeText(folder() / "two.csv", "2");
    fs::create_directories(folder() / "sub");
    fs::create_symlink("one.csv", folder() / "link.csv");
    fs::create_symlink("later.csv", folder() / "dangling.csv");
    fs::create_hard_link(folder() / "one.csv", folder() / "hard.csv");
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    // Existing files can share an identity without sharing a path, as one.csv and hard.csv do.
    // Neither new.csv nor later.csv exists, so for those the answer has to come from the resolved
    // paths, through the link in the case of dangling.csv.
    const Case cases[] = {
        {"one.csv", "one.csv", true},        {"one.csv", "sub/../one.csv", true}, {"one.csv", "link.csv", true},
        {"one.csv", "hard.csv", true},       {"one.csv", "two.csv", false},       {"new.csv", "./sub/../new.csv", true},
        {"dangling.csv", "later.csv", true}, {"new.csv", "other-new.csv", false}, {"one.csv", "new.csv", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameFile(folder() / c.first, folder() / c.second), c.same) << c.first << " and " << c.second;
    }
}

TEST_F(FileWriter, FailedWriteKeepsTheOldContentAndLeavesNoTemporary) {
    writeText(folder() / "kept.csv", "old");
    fs::create_symlink("loop-b", folder() / "loop-a");
    fs::create_symlink("loop-a", folder() / "loop-b");
    fs::create_directories(folder() / "folder.csv");
    const std::vector<std::string> before = entries();
    struct Case {
        const char* name;
        std::string path;
        std::string reason;
    };
    // Only the first two cases are meant to reach the size limit. The other three must fail
    // because of their path, and the expected reason would differ if the limit were met first.
    const Case cases[] = {
        {"new file over the size limit", "new.csv", "File too large"},
        {"replacement over the size limit", "kept.csv", "File too large"},
        {"missing folder", "no/such/new.csv", "No such file or directory"},
        {"links in a loop", "loop-a", "Too many levels of symbolic links"},
        {"a folder", "folder.csv", "Is a directory"},
    };
    for (const TemporaryKind kind : kBothKinds) {
        for (const Case& c : cases) {
            const std::string label = std::string(kindName(kind)) + ", " + c.name;
            const fs::path path = folder() / c.path;
            try {
                // Declared inside the try block so that leaving it by the exception lifts the
                // limit before the checks in the handler run. The payload is four times the limit.
                const FileSizeLimit limit(64 * 1024);
                detail::writeOutputFile(path, payload(256 * 1024), FileContent::privateData, {}, kind);
                ADD_FAILURE() << label << ": written";
            } catch (const FileWriteError& failure) {
                EXPECT_EQ(failure.message(), "Could not write " + path.string() + ": " + c.reason + ".") << label;
                EXPECT_EQ(failure.reason(), c.reason) << label;
            }
            EXPECT_EQ(fileBytes(folder() / "kept.csv"), "old") << label;
            EXPECT_EQ(entries(), before) << label;
        }
    }
}

// A child process writes a payload over "kept.csv" and is stopped by `stopSignal` in the middle
// of writing it: a file size limit makes its write fail at the first megabyte, and the child's
// SIGXFSZ handler raises the stop signal right there.
volatile std::sig_atomic_t stopSignal = 0;

// Returns the signal that ended the child, 0 if the child ended by itself, and -1 if it could not
// be started or waited for. A caller that expects a signal therefore also notices a write that ran
// to its end.
[[nodiscard]] int stoppedWriterSignal(const fs::path& target, TemporaryKind kind, int signal) {
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Set before the handler is installed. The handler must be a plain function without
        // captures, so a global is the only way to tell it which signal to raise.
        stopSignal = signal;
        // A child inherits ignored signals. Without the reset, a test run started with SIGINT
        // ignored would have a child that survives its own stop signal.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGXFSZ, [](int) { ::raise(stopSignal); });
        const rlimit limit{1024 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // No exception may get out of the child's branch, or the child would carry on as a second
        // copy of the test run. Ending with _exit also skips the exit handlers and buffers copied
        // from the parent.
        try {
            detail::writeOutputFile(target, payload(4 * 1024 * 1024), FileContent::privateData, {}, kind);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

void FileWriter::expectStoppedWriterLeavesOnlyTheOldFile(TemporaryKind kind, const std::vector<int>& signals) {
    writeText(folder() / "kept.csv", "old");
    // kept.csv is written once, before the loop, so each round also relies on the one before
    // having left it untouched.
    for (const int signal : signals) {
        const std::string label = std::string(kindName(kind)) + ", " + strsignal(signal);
        EXPECT_EQ(stoppedWriterSignal(folder() / "kept.csv", kind, signal), signal) << label;
        EXPECT_EQ(fileBytes(folder() / "kept.csv"), "old") << label;
        EXPECT_EQ(entries(), std::vector<std::string>{"kept.csv"}) << label;
    }
}

TEST_F(FileWriter, NamedTemporaryIsRemovedBySigintAndSigterm) {
    // SIGKILL, which no program can answer, would leave it: that is what unnamed temporaries are for.
    expectStoppedWriterLeavesOnlyTheOldFile(TemporaryKind::named, {SIGINT, SIGTERM});
}

TEST_F(FileWriter, UnnamedTemporaryLeavesNothingEvenAfterSigkill) {
    // The kind asks for an unnamed temporary only where there is one. Without this check, SIGKILL
    // could hit a writer that uses a named file, which nothing could then remove.
    if (!detail::unnamedTemporariesOffered(folder())) {
        GTEST_SKIP() << "this build or this file system offers no unnamed temporaries";
    }
    // SIGKILL can stand in this list because a file without a name has no folder entry, and the
    // system frees it when the dead process's descriptors are closed.
    expectStoppedWriterLeavesOnlyTheOldFile(TemporaryKind::unnamedWhereOffered, {SIGINT, SIGTERM, SIGKILL});
}

}  // namespace
}  // namespace tallyvane
