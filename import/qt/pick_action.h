// The reading half of the pick action: the bytes of the file that the user picked for a
// slot, refused by its reported size before anything is read. Runs on a worker.
#pragma once

#include <QString>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace tallyvane {

struct PickedBytes {
    std::string fileName;  // without folders, as the dialog shows it
    std::string bytes;
};

// A picked file whose reported size passes the limit; what() is the sentence for the
// message bar, "The file is larger than 20 MB.".
class PickedFileTooLarge : public std::runtime_error {
public:
    explicit PickedFileTooLarge(const std::string& sentence) : std::runtime_error(sentence) {}
};

// A picked file that could not be read: missing, not permitted, a folder, a failing disk.
class PickedFileUnreadable : public std::runtime_error {
public:
    explicit PickedFileUnreadable(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    // The system's description, "No such file or directory".
    [[nodiscard]] const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// Reads at most `maxBytes` bytes of a file; throws PickedFileUnreadable.
using FileBytesReader = std::string (*)(const QString& path, std::size_t maxBytes);
[[nodiscard]] std::string readFileBytes(const QString& path, std::size_t maxBytes);

// The picked file at `path`. A file whose reported size is above `sizeLimit` is refused
// with PickedFileTooLarge and never handed to `read`; a size that cannot be learned does not
// stop the read. At most one byte past the limit is read, so the import entry still refuses
// a file that grew meanwhile.
[[nodiscard]] PickedBytes readPickedBytes(const QString& path, std::size_t sizeLimit,
                                          FileBytesReader read = &readFileBytes);

}  // namespace tallyvane
