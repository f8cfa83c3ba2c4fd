// The ZIP container of a workbook, held whole in memory: its directory is checked against
// fixed limits before anything is decompressed, and entries are handed out one by one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "import/bounded_sink.h"

namespace tallyvane {

inline constexpr std::size_t kMaxArchiveEntries = 4096;
inline constexpr std::uint64_t kMaxArchiveExpansion = 67108864;  // 64 MiB, declared and handed out

// One directory entry, as its central directory header describes it.
struct ArchiveEntry {
    std::uint32_t compressedSize = 0;
    std::uint16_t flags = 0;  // bit 0: encrypted
    std::uint32_t localHeaderOffset = 0;
    std::uint16_t method = 0;        // 0 stored, 8 deflated
    std::uint32_t declaredSize = 0;  // only a first guess at the output buffer; never trusted
};

struct XlsxArchive {
    std::string_view archiveBytes;                          // the caller's bytes; they must outlive the archive
    std::unordered_map<std::string, ArchiveEntry> entries;  // by normalised name
    std::uint64_t bytesHandedOut = 0;
};

// Reads the directory; ImportError for anything that is not a sound, safely sized archive.
[[nodiscard]] XlsxArchive openArchive(std::string_view bytes);

// The uncompressed bytes of the entry with exactly this (case-sensitive) name; none when the
// directory has no such entry; ImportError when it cannot be read safely.
[[nodiscard]] std::optional<ByteBuffer> readEntry(XlsxArchive& archive, std::string_view name);

// As readEntry; a missing entry is the ImportError "The XLSX file is missing <name>.".
[[nodiscard]] ByteBuffer requireEntry(XlsxArchive& archive, std::string_view name);

// Leading slashes, empty pieces and "." dropped, ".." resolved (ignored at the top):
// "/xl//./worksheets/../styles.xml" gives "xl/styles.xml". Backslashes are ordinary characters.
[[nodiscard]] std::string normalisePartPath(std::string_view path);

// Little-endian values; ImportError "The XLSX archive is truncated." when they do not fit.
[[nodiscard]] std::uint16_t readU16(std::string_view bytes, std::int64_t position);
[[nodiscard]] std::uint32_t readU32(std::string_view bytes, std::int64_t position);

}  // namespace tallyvane
