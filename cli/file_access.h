// Reading picked files and writing output files whole or not at all.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "import/large_buffer.h"
#include "import/shared_bytes.h"

namespace tallyvane::cli {

// A file that could not be read or written; the sentence names the file and the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& sentence) : std::runtime_error(sentence) {}
};

// The bytes of a file, held in a buffer that is never zero-filled first.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(LargeBuffer buffer, std::size_t size) : buffer_(std::move(buffer)), size_(size) {}
    [[nodiscard]] std::string_view view() const { return std::string_view(buffer_.data(), size_); }
    [[nodiscard]] std::size_t size() const { return size_; }
    // The bytes as SharedBytes, which a Table read from them may keep; nothing is left here.
    [[nodiscard]] SharedBytes share() && { return SharedBytes(std::move(buffer_), std::exchange(size_, 0)); }

private:
    LargeBuffer buffer_;
    std::size_t size_ = 0;
};

// The bytes of a file, read as the desktop reads a picked file: a file whose size is known
// to pass the limit fails with the ImportError of the size check and is not read at all.
// Reading stops one byte past the limit, so the import entry still refuses a file whose
// size could not be known in advance.
[[nodiscard]] FileBytes readPickedFile(const std::string& path, std::size_t sizeLimit);

// The last part of a path: the name a file dialog would report.
[[nodiscard]] std::string baseName(const std::string& path);

// Writes the bytes to a temporary file beside the target, syncs it and renames it over the
// target, so the target holds either its old content or all of the new one. Throws FileError.
void writeFileWhole(const std::string& path, std::string_view bytes);

}  // namespace tallyvane::cli
