/*
 * Turns a picked path into a bare file name and its bytes: readPickedBytes checks the reported
 * size, then calls the reader it was given, and readFileBytes reads in steps until the end or its
 * byte limit.
 */
#include "import/qt/pick_action.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "import/read_table_file.h"

namespace tallyvane {

std::string readFileBytes(const QString& path, std::size_t maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw PickedFileUnreadable(file.errorString());
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::string bytes;
    const qint64 reported = file.size();
    // The reported size only saves reallocations; the loop below finds the real end.
    if (reported > 0) bytes.reserve(std::min(static_cast<std::size_t>(reported), maxBytes));
    while (bytes.size() < maxBytes) {
        const std::size_t filled = bytes.size();
        // Grows by at most 1 MiB, then shrinks to what arrived, so between rounds size() is the
        // count of bytes read.
        bytes.resize(filled + std::min(kChunk, maxBytes - filled));
        const qint64 got = file.read(bytes.data() + filled, static_cast<qint64>(bytes.size() - filled));
        if (got < 0) throw PickedFileUnreadable(file.errorString());
        bytes.resize(filled + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    return bytes;
}

PickedBytes readPickedBytes(const QString& path, std::size_t sizeLimit, FileBytesReader read) {
    const QFileInfo info(path);
    if (info.isFile() && info.size() > static_cast<qint64>(sizeLimit)) {
        throw PickedFileTooLarge(fileTooLargeSentence(sizeLimit));
    }
    return {info.fileName().toStdString(), read(path, sizeLimit + 1)};
}

}  // namespace tallyvane
