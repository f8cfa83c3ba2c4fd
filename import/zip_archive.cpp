/*
 * Locates the ZIP end record, walks the central directory into a map keyed by normalised part
 * path, then decompresses entries one at a time on request. openArchive comes first, since
 * readEntry works from the map and byte view it fills in. Sizes, method and flags are taken from
 * the directory; the local header serves only to find where an entry's data begins. The expansion
 * limit is applied twice: to the declared sizes while opening, and to the bytes really produced
 * while reading, in a total kept in the archive between calls.
 */
#include "import/zip_archive.h"

#include <algorithm>
#include <vector>

#include "import/import_error.h"
#include "import/utf8.h"
#include "import/zip_inflate.h"

namespace tallyvane {
namespace {

constexpr std::uint32_t kEndRecordSignature = 0x06054b50;
constexpr std::uint32_t kDirectoryHeaderSignature = 0x02014b50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
// The sizes cover only the fixed part of each record; names, extra fields and comments of variable
// length follow it.
constexpr std::int64_t kEndRecordSize = 22;
constexpr std::int64_t kLongestComment = 65535;
constexpr std::int64_t kDirectoryHeaderSize = 46;
constexpr std::int64_t kLocalHeaderSize = 30;

// Being noreturn lets decompress end in catch blocks without a return value.
[[noreturn]] void fail(const char* sentence) { throw ImportError(sentence); }

// The length is subtracted from the size, not added to the position, so a buffer shorter than the
// length gives a negative bound that no position meets.
bool fits(std::string_view bytes, std::int64_t position, std::int64_t length) {
    return position >= 0 && position <= static_cast<std::int64_t>(bytes.size()) - length;
}

// Searches backwards because a comment of up to 65535 bytes may follow the record. With 70000
// bytes the search runs from 69978 down to 4443, and the match nearest the end wins.
std::optional<std::int64_t> findEndRecord(std::string_view bytes) {
    const auto n = static_cast<std::int64_t>(bytes.size());
    if (n < kEndRecordSize) return std::nullopt;
    const std::int64_t lowest = std::max<std::int64_t>(0, n - kEndRecordSize - kLongestComment);
    for (std::int64_t p = n - kEndRecordSize; p >= lowest; --p) {
        if (readU32(bytes, p) == kEndRecordSignature) return p;
    }
    return std::nullopt;
}

ByteBuffer decompress(std::string_view data, const ArchiveEntry& entry) {
    if (entry.method == 0) return ByteBuffer(data);
    if (entry.method != 8) fail("This XLSX file uses an unsupported ZIP compression method.");
    try {
        // The declared size only sets the first buffer; inflateRaw's default limit is what stops
        // the output growing.
        return inflateRaw(data, entry.declaredSize);
    } catch (const SinkLimitExceeded&) {
        fail("An XLSX archive entry expands beyond the safe limit.");
    } catch (const DeflateDataError&) {
        fail("The XLSX file contains a damaged part.");
    }
}

}  // namespace

std::uint16_t readU16(std::string_view bytes, std::int64_t position) {
    if (!fits(bytes, position, 2)) fail("The XLSX archive is truncated.");
    // Read as unsigned, so a byte of 0x80 or more is not sign-extended into the higher bits. Bytes
    // 34 12 give 0x1234.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + position);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t readU32(std::string_view bytes, std::int64_t position) {
    if (!fits(bytes, position, 4)) fail("The XLSX archive is truncated.");
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + position);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

XlsxArchive openArchive(std::string_view bytes) {
    const std::optional<std::int64_t> end = findEndRecord(bytes);
    if (!end) fail("This XLSX file is not a valid ZIP-based workbook.");
    const std::uint16_t count = readU16(bytes, *end + 10);
    if (count > kMaxArchiveEntries) fail("This XLSX workbook contains too many archive entries.");

    XlsxArchive archive;
    archive.archiveBytes = bytes;
    const auto n = static_cast<std::int64_t>(bytes.size());
    // Held in 64 bits, so adding header and field lengths to a 32-bit offset cannot wrap.
    std::int64_t e = readU32(bytes, *end + 16);
    std::uint64_t declaredTotal = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (readU32(bytes, e) != kDirectoryHeaderSignature) fail("The XLSX archive directory is damaged.");
        // Once the whole fixed header fits, none of the field reads below can run off the end.
        if (!fits(bytes, e, kDirectoryHeaderSize)) fail("The XLSX archive is truncated.");
        ArchiveEntry entry;
        entry.flags = readU16(bytes, e + 8);
        entry.method = readU16(bytes, e + 10);
        entry.compressedSize = readU32(bytes, e + 20);
        entry.declaredSize = readU32(bytes, e + 24);
        const std::uint16_t nameLength = readU16(bytes, e + 28);
        const std::uint16_t extraLength = readU16(bytes, e + 30);
        const std::uint16_t commentLength = readU16(bytes, e + 32);
        entry.localHeaderOffset = readU32(bytes, e + 42);

        if (entry.declaredSize > kEntryExpansionLimit) fail("An XLSX archive entry expands beyond the safe limit.");
        declaredTotal += entry.declaredSize;
        if (declaredTotal > kMaxArchiveExpansion) fail("This XLSX workbook expands beyond the safe limit.");
        const std::int64_t next = e + kDirectoryHeaderSize + nameLength + extraLength + commentLength;
        // Must precede the name's substr: it proves the name lies inside the bytes.
        if (next > n) fail("The XLSX archive directory is truncated.");

        const std::string name =
            decodeUtf8Lossy(bytes.substr(static_cast<std::size_t>(e + kDirectoryHeaderSize), nameLength));
        // When two names normalise to the same path, the later entry replaces the earlier, though
        // both have counted towards the declared total.
        archive.entries.insert_or_assign(normalisePartPath(name), entry);
        e = next;
    }
    return archive;
}

// The name is looked up as given, so callers pass it already normalised. Reading an entry again
// decompresses it again and counts again towards the total.
std::optional<ByteBuffer> readEntry(XlsxArchive& archive, std::string_view name) {
    const auto found = archive.entries.find(std::string(name));
    if (found == archive.entries.end()) return std::nullopt;
    const ArchiveEntry& entry = found->second;
    // Checked here and not while opening, so an encrypted entry matters only if it is read.
    if (entry.flags & 1) fail("Password-protected XLSX files are not supported.");

    const std::string_view bytes = archive.archiveBytes;
    const std::int64_t header = entry.localHeaderOffset;
    if (readU32(bytes, header) != kLocalHeaderSignature) fail("The XLSX archive contains a damaged file entry.");
    // Uses the local header's own name and extra lengths, which may differ from the directory's. A
    // header at 0 with an 11-byte name and no extra field puts the data at 41.
    const std::int64_t start = header + kLocalHeaderSize + readU16(bytes, header + 26) + readU16(bytes, header + 28);
    // Without this check substr would quietly shorten the data, or throw std::out_of_range for a
    // start past the end.
    if (start + entry.compressedSize > static_cast<std::int64_t>(bytes.size()))
        fail("The XLSX archive entry is truncated.");

    ByteBuffer content = decompress(bytes.substr(static_cast<std::size_t>(start), entry.compressedSize), entry);
    // The sum stays raised after a refusal, so every later read fails the same way.
    archive.bytesHandedOut += content.size();
    if (archive.bytesHandedOut > kMaxArchiveExpansion) fail("This XLSX file is too large to open safely.");
    return content;
}

ByteBuffer requireEntry(XlsxArchive& archive, std::string_view name) {
    std::optional<ByteBuffer> content = readEntry(archive, name);
    if (!content) throw ImportError("The XLSX file is missing " + std::string(name) + ".");
    // The move is needed because *content is not a plain local name, so returning it would
    // otherwise copy the buffer.
    return std::move(*content);
}

// Pieces act as a stack of views into the caller's path: "/xl/../../a/./b" pushes xl, pops it,
// ignores the second "..", then keeps a and b, giving "a/b". A path with nothing left gives an
// empty string.
std::string normalisePartPath(std::string_view path) {
    std::vector<std::string_view> pieces;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view piece = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            if (!pieces.empty()) pieces.pop_back();
            continue;
        }
        pieces.push_back(piece);
    }
    std::string normal;
    for (const std::string_view piece : pieces) {
        if (!normal.empty()) normal += '/';
        normal += piece;
    }
    return normal;
}

}  // namespace tallyvane
