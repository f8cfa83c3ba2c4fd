#include "cli/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane::cli {
namespace {

[[nodiscard]] std::string reason(int error) {
    return std::strerror(error);
}

[[nodiscard]] FileError writeFailure(const std::string& path, int error) {
    return FileError("Could not write " + path + ": " + reason(error) + ".");
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    [[nodiscard]] bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

[[nodiscard]] bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

[[nodiscard]] mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

void writeFileWhole(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    // A short fixed name, so a target whose name is near the length limit still fits.
    std::string temporary = (folder / ".tallyvane-XXXXXX.tmp").string();

    FileDescriptor file(::mkostemps(temporary.data(), 4, O_CLOEXEC));
    if (file.get() < 0) throw writeFailure(path, errno);
    const auto failWith = [&](int error) {
        ::unlink(temporary.c_str());
        return writeFailure(path, error);
    };
    if (::fchmod(file.get(), newFileMode()) != 0 || !writeAll(file.get(), bytes) || ::fsync(file.get()) != 0) {
        throw failWith(errno);
    }
    if (!file.close()) throw failWith(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) throw failWith(errno);
    syncFolder(folder);
}

}  // namespace tallyvane::cli
