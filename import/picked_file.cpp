/*
 * Loads a picked file into memory and hands it on as a table. The path is checked by status and
 * size first, then read in a loop whose buffer grows when the size was unknown or has changed. The
 * bytes move from buffer to FileBytes to SharedBytes without being copied, and failures surface as
 * PickedFileError with a finished sentence.
 */
#include "import/picked_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "import/open_file.h"

namespace tallyvane {
namespace {

[[nodiscard]] std::string errnoReason(int error) { return std::generic_category().message(error); }

}  // namespace

PickedFileError pickedFileUnreadable(const std::string& shownName, const std::string& reason) {
    return PickedFileError("Could not read " + shownName + ": " + reason + ".");
}

FileBytes readPickedFile(const std::string& path, std::size_t sizeLimit, const std::string& shownName) {
    const std::filesystem::path file = pathFromUtf8(path);
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(file, statusError);
    if (statusError) throw pickedFileUnreadable(shownName, statusError.message());
    // Opening a directory for reading can succeed on POSIX systems and fail only at the first
    // read, so it is refused here.
    if (std::filesystem::is_directory(status)) throw pickedFileUnreadable(shownName, errnoReason(EISDIR));

    // Only a regular file reports a size worth trusting; a pipe or device is read up to the limit.
    std::size_t knownSize = 0;
    const bool sizeKnown = std::filesystem::is_regular_file(status);
    if (sizeKnown) {
        const std::uintmax_t size = std::filesystem::file_size(file, statusError);
        if (statusError) throw pickedFileUnreadable(shownName, statusError.message());
        if (size > sizeLimit) throw PickedFileError(fileTooLargeSentence(sizeLimit));
        knownSize = static_cast<std::size_t>(size);
    }

    // Cleared so that an older error is not reported as this one; EIO stands in when the failure
    // sets none.
    errno = 0;
    const OpenFile input = openFile(file, OpenMode::read);
    if (!input) throw pickedFileUnreadable(shownName, errnoReason(errno != 0 ? errno : EIO));

    const std::size_t readLimit = sizeLimit + 1;
    // The spare byte lets the end of the file show without growing: for 100 bytes, room for 101 is
    // asked, the first read gets 100 and the next gets 0.
    LargeBuffer bytes(sizeKnown ? std::min(readLimit, knownSize + 1) : std::size_t{65536});
    std::size_t filled = 0;
    while (filled < readLimit) {
        if (filled == bytes.capacity()) {
            // The file grew, or its size was not known: move to a larger buffer.
            LargeBuffer larger(std::min(readLimit, bytes.capacity() * 2));
            std::memcpy(larger.data(), bytes.data(), filled);
            bytes = std::move(larger);
        }
        errno = 0;
        const std::size_t got = std::fread(bytes.data() + filled, 1, bytes.capacity() - filled, input.get());
        filled += got;
        // A short read is not taken as the end; only a read of nothing stops the loop, and ferror
        // then tells a failure from the end of the file.
        if (got == 0) {
            if (std::ferror(input.get())) throw pickedFileUnreadable(shownName, errnoReason(errno != 0 ? errno : EIO));
            break;
        }
    }
    return FileBytes(std::move(bytes), filled);
}

std::string baseName(const std::string& path) { return utf8FromPath(pathFromUtf8(path).filename()); }

Table readPickedTable(const std::string& path, const std::string& shownName, std::size_t sizeLimit) {
    FileBytes bytes = readPickedFile(path, sizeLimit, shownName);
    // The table gets the name from the path, not shownName, since its extension helps choose the
    // reader.
    return readTableFile(std::move(bytes).share(), baseName(path), sizeLimit);
}

}  // namespace tallyvane
