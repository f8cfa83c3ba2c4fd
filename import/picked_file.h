// Reading a file the user picked: the size check before reading, the bytes, and the Table.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "import/large_buffer.h"
#include "import/read_table_file.h"
#include "import/shared_bytes.h"
#include "import/table.h"

namespace tallyvane {

// A picked file refused before it could be read as a table: it is over the size limit, or
// reading it failed. The sentence is finished and names the file as the user knows it.
class PickedFileError : public std::runtime_error {
public:
    explicit PickedFileError(const std::string& sentence) : std::runtime_error(sentence) {}
};

// The refusal of a picked file that cannot be read: "Could not read NAME: REASON.", NAME being
// the file's name as the user knows it and REASON the system's description.
[[nodiscard]] PickedFileError pickedFileUnreadable(const std::string& shownName, const std::string& reason);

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

// The bytes of the file at `path`. A file whose size is known to pass the limit fails with
// the size sentence ("The file is larger than 20 MB.") and is not read at all. Reading stops
// one byte past the limit, so readTableFile still refuses a file whose size could not be
// known in advance. A file that cannot be read fails with "Could not read NAME: REASON.",
// where NAME is `shownName`.
[[nodiscard]] FileBytes readPickedFile(const std::string& path, std::size_t sizeLimit, const std::string& shownName);

// The last part of a path: the name a file dialog reports.
[[nodiscard]] std::string baseName(const std::string& path);

// A picked file read as a Table under its base name, with the picked-file size limit.
// Throws PickedFileError before reading as a table, ImportError while reading as one.
[[nodiscard]] Table readPickedTable(const std::string& path, const std::string& shownName,
                                    std::size_t sizeLimit = kPickedFileSizeLimit);

}  // namespace tallyvane
