/*
 * Reads a whole file into memory through one open descriptor. The status of that descriptor
 * decides whether the file is refused by size up front and how large the first buffer is; a loop
 * then reads until the end of the file or until more than the limit is held. System errors become
 * a FileError, a known size over the limit an ImportError.
 */
#include "cli/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "import/file_descriptor.h"
#include "import/import_error.h"
#include "import/read_table_file.h"

namespace tallyvane::cli {
namespace {

[[nodiscard]] std::string reason(int error) {
    return std::strerror(error);
}

[[nodiscard]] FileError readFailure(const std::string& path, int error) {
    return FileError("Could not read " + path + ": " + reason(error) + ".");
}

}  // namespace

FileBytes readPickedFile(const std::string& path, std::size_t sizeLimit) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) throw readFailure(path, errno);
    struct stat status{};
    if (::fstat(file.get(), &status) != 0) throw readFailure(path, errno);
    // A directory can be opened read-only, so it is turned away here with the matching system
    // reason.
    if (S_ISDIR(status.st_mode)) throw readFailure(path, EISDIR);
    // Only a regular file's st_size is used as its length; a pipe, for instance, has to be read to
    // its end.
    const bool sizeKnown = S_ISREG(status.st_mode);
    if (sizeKnown && static_cast<std::uintmax_t>(status.st_size) > sizeLimit) {
        throw ImportError(fileTooLargeSentence(sizeLimit));
    }

    const std::size_t readLimit = sizeLimit + 1;
    // The extra byte leaves room for the read that returns 0: a 100-byte file asks for 101 bytes,
    // so it ends without a move to a larger buffer.
    LargeBuffer bytes(sizeKnown ? std::min(readLimit, static_cast<std::size_t>(status.st_size) + 1)
                                : std::size_t{65536});
    std::size_t filled = 0;
    while (filled < readLimit) {
        if (filled == bytes.capacity()) {
            // The file grew, or its size was not known: move to a larger buffer.
            LargeBuffer larger(std::min(readLimit, bytes.capacity() * 2));
            std::memcpy(larger.data(), bytes.data(), filled);
            bytes = std::move(larger);
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.capacity() - filled);
        if (got < 0) {
            // A signal arrived before any data did; the same read is tried again.
            if (errno == EINTR) continue;
            throw readFailure(path, errno);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return FileBytes(std::move(bytes), filled);
}

// A path that ends in a slash has an empty last part, so the result is empty.
std::string baseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace tallyvane::cli
