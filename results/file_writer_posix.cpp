// The file writer on Linux and other POSIX systems. Where the folder's file system offers them
// (Linux O_TMPFILE), the new content is written into an unnamed file that no signal, not even
// SIGKILL, can leave behind; it gets a name only for the moment between linking it in and
// renaming it over the target, and none at all when the target is new. Elsewhere a named
// temporary is used, removed on every error path and by SIGINT and SIGTERM.
#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "results/file_descriptor.h"
#include "results/file_writer_platform.h"
#include "results/temporary_names.h"

namespace tallyvane::detail {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failWith(int error) { throw std::system_error(error, std::generic_category()); }

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            failWith(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

[[nodiscard]] fs::path folderOf(const fs::path& target) {
    const fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Mode bits for creating the new content; the kernel takes the umask off plain content.
[[nodiscard]] mode_t creationMode(FileContent content) { return content == FileContent::privateData ? 0600 : 0666; }

// Fills the new file and gives it what the replaced one had: its permission bits (not
// set-user-ID, set-group-ID or sticky, which have no place on an output file), and its owner and
// group where the process may set them.
void fill(int fd, std::string_view bytes, const std::optional<struct stat>& replaced) {
    writeAll(fd, bytes);
    if (replaced) {
        if ((replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid()) &&
            ::fchown(fd, replaced->st_uid, replaced->st_gid) != 0) {
            (void)::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid);
        }
        if (::fchmod(fd, replaced->st_mode & 0777) != 0) failWith(errno);
    }
    if (::fsync(fd) != 0) failWith(errno);
}

// A fresh name in the folder for a file that is ours until it is renamed over the target:
// registered for SIGINT and SIGTERM before the file is made, and removed on every error path.
// `make` makes the file under the name, or returns false with errno set.
class TemporaryName {
public:
    TemporaryName(const fs::path& folder, const std::function<bool(const char*)>& make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder / temporaryFileName();
            registration_.emplace(path_);
            if (make(path_.c_str())) return;
            if (errno != EEXIST) failWith(errno);
            registration_.reset();
        }
        failWith(EEXIST);
    }
    ~TemporaryName() {
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;

    void renameOver(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) failWith(errno);
        renamed_ = true;
    }

private:
    fs::path path_;
    std::optional<RegisteredTemporary> registration_;  // outlives the removal in the destructor
    bool renamed_ = false;
};

#ifdef O_TMPFILE
// A new unnamed file in the folder, or -1 with errno set: EOPNOTSUPP where the file system has
// none, or where /proc, the only way an unprivileged process can link one in, is missing;
// EISDIR from a kernel without O_TMPFILE.
[[nodiscard]] int openUnnamedFile(const fs::path& folder, mode_t mode) {
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}
#endif

// Returns false, writing nothing, when the folder's file system offers no unnamed temporary.
[[nodiscard]] bool replaceThroughUnnamedFile(const fs::path& target, std::string_view bytes, FileContent content,
                                             const std::optional<struct stat>& replaced) {
#ifdef O_TMPFILE
    const fs::path folder = folderOf(target);
    FileDescriptor file(openUnnamedFile(folder, creationMode(content)));
    if (file.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR) return false;
        failWith(errno);
    }
    fill(file.get(), bytes, replaced);

    const std::string unnamed = "/proc/self/fd/" + std::to_string(file.get());
    const auto linkAs = [&](const char* name) {
        return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
    };
    // A new target is linked in as itself, complete at once; an existing one cannot be linked
    // over, so a name beside it is renamed over it.
    if (!replaced) {
        if (linkAs(target.c_str())) {
            syncFolder(folder);
            return true;
        }
        if (errno != EEXIST) failWith(errno);
    }
    TemporaryName temporary(folder, linkAs);
    temporary.renameOver(target);
    syncFolder(folder);
    return true;
#else
    (void)target, (void)bytes, (void)content, (void)replaced;
    return false;
#endif
}

void replaceThroughNamedFile(const fs::path& target, std::string_view bytes, FileContent content,
                             const std::optional<struct stat>& replaced) {
    const fs::path folder = folderOf(target);
    int fd = -1;
    TemporaryName temporary(folder, [&](const char* name) {
        fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creationMode(content));
        return fd >= 0;
    });
    FileDescriptor file(fd);
    fill(file.get(), bytes, replaced);
    if (!file.close()) failWith(errno);
    temporary.renameOver(target);
    syncFolder(folder);
}

// Writes into a file that is no regular file (a device, a FIFO); false, writing nothing, when
// it turned into a regular file since it was examined.
[[nodiscard]] bool writeInPlace(const fs::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) failWith(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) failWith(errno);
    if (S_ISREG(status.st_mode)) return false;
    writeAll(file.get(), bytes);
    if (!file.close()) failWith(errno);
    return true;
}

struct sigaction previousIntAction {};
struct sigaction previousTermAction {};

void removeTemporariesThenResignal(int number) {
    const int savedErrno = errno;
    removeRegisteredTemporaries([](const char* name) { ::unlink(name); });
    // The signal is blocked while this runs: raised again, it takes its earlier course on return.
    ::sigaction(number, number == SIGINT ? &previousIntAction : &previousTermAction, nullptr);
    ::raise(number);
    errno = savedErrno;
}

void takeOver(int number, struct sigaction& previous) {
    struct sigaction cleanup {};
    cleanup.sa_handler = removeTemporariesThenResignal;
    sigemptyset(&cleanup.sa_mask);
    sigaddset(&cleanup.sa_mask, SIGINT);
    sigaddset(&cleanup.sa_mask, SIGTERM);
    cleanup.sa_flags = SA_RESTART;
    if (::sigaction(number, &cleanup, &previous) == 0 && previous.sa_handler == SIG_IGN) {
        ::sigaction(number, &previous, nullptr);
    }
}

void giveBack(int number, const struct sigaction& previous) {
    struct sigaction current {};
    // Unless the program has set its own handler since.
    if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler == removeTemporariesThenResignal) {
        ::sigaction(number, &previous, nullptr);
    }
}

}  // namespace

void writeFile(const fs::path& path, std::string_view bytes, FileContent content, TemporaryKind kind) {
    std::optional<struct stat> replaced;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            if (writeInPlace(path, bytes)) return;
            if (::stat(path.c_str(), &status) != 0) failWith(errno);
        }
        replaced = status;
    } else if (errno != ENOENT) {
        failWith(errno);
    }
    const fs::path target = followLinks(path);
    if (kind == TemporaryKind::unnamedWhereOffered && replaceThroughUnnamedFile(target, bytes, content, replaced)) {
        return;
    }
    replaceThroughNamedFile(target, bytes, content, replaced);
}

std::optional<bool> sameExistingFile(const fs::path& first, const fs::path& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) return std::nullopt;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool unnamedTemporariesOffered(const fs::path& folder) {
#ifdef O_TMPFILE
    return FileDescriptor(openUnnamedFile(folder, 0600)).get() >= 0;
#else
    (void)folder;
    return false;
#endif
}

void startSignalCleanup() {
    takeOver(SIGINT, previousIntAction);
    takeOver(SIGTERM, previousTermAction);
}

void stopSignalCleanup() {
    giveBack(SIGINT, previousIntAction);
    giveBack(SIGTERM, previousTermAction);
}

}  // namespace tallyvane::detail
