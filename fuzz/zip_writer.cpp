/*
 * Builds a whole ZIP archive in memory in one pass over the parts. For each part it appends a
 * local header, the name and the data to the archive, and a matching record to a separate
 * directory string. The directory and the end record follow the last part, once their offset and
 * size are known.
 */
#include "fuzz/zip_writer.h"

#include <cstdint>

#include <libdeflate.h>

namespace tallyvane::fuzz {
namespace {

// Low byte first, as ZIP requires; bits above the lowest 16 are dropped, so part counts and name
// lengths must stay below 65536.
void putU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The low half goes first, so 0x04034b50 becomes the bytes 50 4b 03 04, the "PK" mark of a local
// header.
void putU32(std::string& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

std::string compress(std::string_view content) {
    // One compressor for the whole run: allocating it costs more than compressing a part.
    static libdeflate_compressor* const compressor = libdeflate_alloc_compressor(1);
    std::string packed(libdeflate_deflate_compress_bound(compressor, content.size()), '\0');
    // The buffer starts at the worst-case size, so the output fits, and is then cut to the bytes
    // written. The shared compressor allows only one call at a time.
    packed.resize(libdeflate_deflate_compress(compressor, content.data(), content.size(), packed.data(), packed.size()));
    return packed;
}

}  // namespace

std::string writeZip(const std::vector<ZipPart>& parts, bool deflate) {
    std::string archive;
    std::string directory;
    for (const ZipPart& part : parts) {
        const std::string data = deflate ? compress(part.content) : std::string(part.content);
        // The checksum covers the uncompressed content, also when the part is deflated.
        const std::uint32_t crc = libdeflate_crc32(0, part.content.data(), part.content.size());
        // Taken before the header is appended, so it points at the header's start. With a 5-byte
        // name and 10 data bytes after the 30-byte header, the next part's offset is 45.
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const std::uint16_t method = deflate ? 8 : 0;

        putU32(archive, 0x04034b50);
        putU16(archive, 20);
        putU16(archive, 0);
        putU16(archive, method);
        putU32(archive, 0);  // time and date
        putU32(archive, crc);
        // Packed size first, then original size; the two are equal for a stored part.
        putU32(archive, static_cast<std::uint32_t>(data.size()));
        putU32(archive, static_cast<std::uint32_t>(part.content.size()));
        putU16(archive, static_cast<std::uint32_t>(part.name.size()));
        putU16(archive, 0);
        archive += part.name;
        archive += data;

        putU32(directory, 0x02014b50);
        putU16(directory, 20);
        putU16(directory, 20);
        putU16(directory, 0);
        putU16(directory, method);
        putU32(directory, 0);
        putU32(directory, crc);
        putU32(directory, static_cast<std::uint32_t>(data.size()));
        putU32(directory, static_cast<std::uint32_t>(part.content.size()));
        putU16(directory, static_cast<std::uint32_t>(part.name.size()));
        putU16(directory, 0);  // extra field
        putU16(directory, 0);  // comment
        putU16(directory, 0);  // disk
        putU16(directory, 0);  // internal attributes
        putU32(directory, 0);  // external attributes
        putU32(directory, offset);
        directory += part.name;
    }
    // Must be read before the directory is appended, since the end record stores where the
    // directory begins.
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    putU32(archive, 0x06054b50);
    putU16(archive, 0);
    putU16(archive, 0);
    putU16(archive, static_cast<std::uint32_t>(parts.size()));
    putU16(archive, static_cast<std::uint32_t>(parts.size()));
    putU32(archive, static_cast<std::uint32_t>(directory.size()));
    putU32(archive, directoryOffset);
    putU16(archive, 0);
    return archive;
}

}  // namespace tallyvane::fuzz
