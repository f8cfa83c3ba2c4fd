// The file writer with the standard library alone, for systems without POSIX (a Windows build)
// or when the build asks for it. It always uses a named temporary, removed on every error path
// and by SIGINT and SIGTERM. What the standard library cannot do, it does not: it keeps the
// permissions of a replaced file but not its owner, and it cannot sync the file or the folder,
// so the target is whole after a failed write but not necessarily after a power cut.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <system_error>

#include "import/open_file.h"
#include "results/file_writer_platform.h"
#include "results/temporary_names.h"

namespace tallyvane::detail {
namespace {

namespace fs = std::filesystem;

// The error of the last failed C library call, or `fallback` where it sets no errno.
[[noreturn]] void failWithErrno(std::errc fallback) {
    const int error = errno;
    if (error != 0) throw std::system_error(error, std::generic_category());
    throw std::system_error(std::make_error_code(fallback));
}

// Writes everything and closes the file, throwing on the first failure.
void writeAndClose(OpenFile file, std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) failWithErrno(std::errc::io_error);
    if (std::fclose(file.release()) != 0) failWithErrno(std::errc::io_error);
}

// A file under a fresh name in the folder, ours until it is renamed over the target: registered
// for SIGINT and SIGTERM before it is made, and removed on every error path.
class NamedTemporary {
public:
    explicit NamedTemporary(const fs::path& folder) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder / temporaryFileName();
            registration_.emplace(path_);
            errno = 0;
            file_ = openFile(path_, OpenMode::createNew);
            if (file_) return;
            std::error_code error;
            if (!fs::exists(path_, error)) failWithErrno(std::errc::io_error);
            registration_.reset();
        }
        throw std::system_error(std::make_error_code(std::errc::file_exists));
    }
    ~NamedTemporary() {
        file_.reset();
        std::error_code ignored;
        if (!renamed_) fs::remove(path_, ignored);
    }
    NamedTemporary(const NamedTemporary&) = delete;
    NamedTemporary& operator=(const NamedTemporary&) = delete;

    [[nodiscard]] const fs::path& path() const { return path_; }
    [[nodiscard]] OpenFile takeFile() { return std::move(file_); }
    void renameOver(const fs::path& target) {
        fs::rename(path_, target);
        renamed_ = true;
    }

private:
    fs::path path_;
    std::optional<RegisteredTemporary> registration_;  // outlives the removal in the destructor
    OpenFile file_;
    bool renamed_ = false;
};

void replaceWhole(const fs::path& target, std::string_view bytes, FileContent content,
                  const std::optional<fs::perms>& replacedPermissions) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    NamedTemporary temporary(folder);
    if (content == FileContent::privateData)
        fs::permissions(temporary.path(), fs::perms::owner_read | fs::perms::owner_write);
    writeAndClose(temporary.takeFile(), bytes);
    if (replacedPermissions) fs::permissions(temporary.path(), *replacedPermissions);
    temporary.renameOver(target);
}

using SignalHandler = void (*)(int);
SignalHandler previousIntHandler = SIG_DFL;
SignalHandler previousTermHandler = SIG_DFL;

void removeTemporariesThenResignal(int number) {
    removeRegisteredTemporaries(removeFileNamed);
    std::signal(number, number == SIGINT ? previousIntHandler : previousTermHandler);
    std::raise(number);
}

void takeOver(int number, SignalHandler& previous) {
    const SignalHandler before = std::signal(number, removeTemporariesThenResignal);
    if (before == SIG_ERR) return;
    previous = before;
    if (before == SIG_IGN) std::signal(number, SIG_IGN);
}

void giveBack(int number, SignalHandler previous) {
    const SignalHandler current = std::signal(number, previous);
    // Unless the program has set its own handler since.
    if (current != removeTemporariesThenResignal && current != SIG_ERR) std::signal(number, current);
}

}  // namespace

void writeFile(const fs::path& path, std::string_view bytes, FileContent content, TemporaryKind) {
    const fs::file_status status = fs::status(path);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device or a pipe: written in place.
        errno = 0;
        OpenFile file = openFile(path, OpenMode::write);
        if (!file) failWithErrno(std::errc::io_error);
        writeAndClose(std::move(file), bytes);
        return;
    }
    std::optional<fs::perms> replacedPermissions;
    if (fs::exists(status)) replacedPermissions = status.permissions();
    replaceWhole(followLinks(path), bytes, content, replacedPermissions);
}

std::optional<bool> sameExistingFile(const fs::path& first, const fs::path& second) {
    std::error_code error;
    const bool same = fs::equivalent(first, second, error);
    if (error) return std::nullopt;
    return same;
}

bool unnamedTemporariesOffered(const fs::path&) { return false; }

void startSignalCleanup() {
    takeOver(SIGINT, previousIntHandler);
    takeOver(SIGTERM, previousTermHandler);
}

void stopSignalCleanup() {
    giveBack(SIGINT, previousIntHandler);
    giveBack(SIGTERM, previousTermHandler);
}

}  // namespace tallyvane::detail
