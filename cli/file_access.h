// Reading picked files.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "import/large_buffer.h"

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

}  // namespace tallyvane::cli
