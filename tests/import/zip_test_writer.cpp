/*
 * Each entry goes through makeZip, which grows two strings side by side: the archive with local
 * headers and data, and the directory that is appended once every offset is known. Compressed data
 * comes from one zlib loop that pulls its input piece by piece, so a huge run of zeros needs no
 * huge buffer. The XML functions produce the parts that makeWorkbook collects by name and hands to
 * makeZip. endRecordOf and directoryOf find fields again in the result, so that putU16 and putU32
 * can overwrite them.
 */
#include "zip_test_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace tallyvane::testing {
namespace {

// ZIP fields are little-endian, so the low byte goes first: 0x0014 is written as 14 00.
void appendU16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void appendU32(std::string& out, std::uint32_t value) {
    appendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    appendU16(out, static_cast<std::uint16_t>(value >> 16));
}

// Feeds `next` pieces of input to a raw deflater until it returns an empty piece.
template <class Next>
std::string deflatePieces(Next next) {
    z_stream stream{};
    // Negative window bits make zlib leave out its own header and checksum, since a ZIP entry
    // holds the bare DEFLATE stream.
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    std::string out;
    char buffer[1 << 16];
    for (;;) {
        const std::string_view piece = next();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(piece.size());
        // The empty piece is the end signal, so `next` must not return one while input is still to
        // come.
        const int flush = piece.empty() ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        // A full buffer means more output may be waiting, so deflate runs again before the next
        // piece replaces the input. When finishing, only Z_STREAM_END shows that the last block is
        // out; before that the status is not looked at.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&stream);
    return out;
}

constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

}  // namespace

std::string deflateRaw(std::string_view data) {
    bool given = false;
    return deflatePieces([&]() -> std::string_view {
        // The second call returns the empty piece that ends the stream. Empty data already ends it
        // on the first call.
        if (given) return {};
        given = true;
        return data.empty() ? std::string_view("", 0) : data;
    });
}

std::string deflateZeros(std::size_t count) {
    // One shared block of 1 MiB serves every piece. A count of 2.5 MiB gives pieces of 1048576,
    // 1048576 and 524288 bytes, then an empty one because `left` is 0.
    static const std::string block(1 << 20, '\0');
    std::size_t left = count;
    return deflatePieces([&]() -> std::string_view {
        const std::size_t piece = std::min(left, block.size());
        left -= piece;
        return std::string_view(block).substr(0, piece);
    });
}

std::string makeZip(const std::vector<ZipEntry>& entries, std::string_view comment) {
    std::string zip;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        // storedData wins over `deflated` and is written untouched. The CRC and the default
        // uncompressed size still come from `content`, so the two can disagree, while the
        // compressed size is the real length of the bytes written.
        const std::string data = entry.storedData ? *entry.storedData
                                 : entry.deflated ? deflateRaw(entry.content)
                                                  : entry.content;
        // An overriding method changes only the header field; how the data is packed still depends
        // on `deflated`.
        const std::uint16_t method = entry.method.value_or(entry.deflated ? 8 : 0);
        const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()),
                                                          static_cast<uInt>(entry.content.size())));
        const std::uint32_t size = entry.declaredSize.value_or(static_cast<std::uint32_t>(entry.content.size()));
        // Taken before the local header is appended, because the directory must point at the
        // header's first byte. After a stored first entry "a" with content "hi", the next offset
        // is 30 + 1 + 2 = 33.
        const auto offset = static_cast<std::uint32_t>(zip.size());

        appendU32(zip, 0x04034b50);
        appendU16(zip, 20);
        appendU16(zip, entry.flags);
        appendU16(zip, method);
        appendU32(zip, 0);  // time and date
        appendU32(zip, crc);
        appendU32(zip, static_cast<std::uint32_t>(data.size()));
        appendU32(zip, size);
        appendU16(zip, static_cast<std::uint16_t>(entry.name.size()));
        appendU16(zip, 0);
        zip += entry.name;
        zip += data;

        // The directory repeats the flags, method, CRC and sizes of the local header, so a false
        // value in the entry appears in both places.
        appendU32(directory, 0x02014b50);
        appendU16(directory, 20);
        appendU16(directory, 20);
        appendU16(directory, entry.flags);
        appendU16(directory, method);
        appendU32(directory, 0);
        appendU32(directory, crc);
        appendU32(directory, static_cast<std::uint32_t>(data.size()));
        appendU32(directory, size);
        appendU16(directory, static_cast<std::uint16_t>(entry.name.size()));
        appendU16(directory, 0);  // extra field
        appendU16(directory, 0);  // comment
        appendU16(directory, 0);  // disk
        appendU16(directory, 0);  // internal attributes
        appendU32(directory, 0);  // external attributes
        appendU32(directory, offset);
        directory += entry.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(zip.size());
    zip += directory;
    appendU32(zip, 0x06054b50);
    appendU16(zip, 0);
    appendU16(zip, 0);
    // The count is written twice: entries on this disk and entries in total. It keeps 16 bits, so
    // it holds up to 65535 entries.
    appendU16(zip, static_cast<std::uint16_t>(entries.size()));
    appendU16(zip, static_cast<std::uint16_t>(entries.size()));
    appendU32(zip, static_cast<std::uint32_t>(directory.size()));
    appendU32(zip, directoryOffset);
    appendU16(zip, static_cast<std::uint16_t>(comment.size()));
    zip += comment;
    return zip;
}

// The end record has 22 fixed bytes before the comment. commentLength must be the length given to
// makeZip, and the archive must be at least that long plus 22, or the unsigned subtraction wraps.
std::size_t endRecordOf(std::string_view zip, std::size_t commentLength) { return zip.size() - commentLength - 22; }

std::size_t directoryOf(std::string_view zip, std::size_t commentLength) {
    // The directory offset follows the signature (4), four 16-bit fields (8) and the directory
    // size (4), which makes 16.
    const std::size_t at = endRecordOf(zip, commentLength) + 16;
    // Each char goes through uint8_t so that bytes from 0x80 up don't turn negative, and the top
    // byte is widened before its shift so that it can't reach an int's sign bit.
    return static_cast<std::uint8_t>(zip[at]) | static_cast<std::uint8_t>(zip[at + 1]) << 8 |
           static_cast<std::uint8_t>(zip[at + 2]) << 16 |
           static_cast<std::size_t>(static_cast<std::uint8_t>(zip[at + 3])) << 24;
}

// Overwrites in place and never grows the string, so both at and at + 1 must lie inside it.
void putU16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    putU16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// The rows are inserted without escaping, so the caller writes any & or < in cell text as an
// entity.
std::string worksheetXml(std::string_view rows) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"" +
           std::string(kMainNamespace) + "\"><sheetData>" + std::string(rows) + "</sheetData></worksheet>";
}

// A text's position in the list is the index that cells refer to, from 0; an empty text still
// takes one.
std::string sharedStringsXml(const std::vector<std::string>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + std::string(kMainNamespace) + "\">";
    for (const std::string& text : texts) xml += "<si><t>" + text + "</t></si>";
    return xml + "</sst>";
}

// A cell's style number is a position in cellFormatIds, not a format id: with {0, 14}, style 1
// means format 14. Codes land in a quoted attribute, so a double quote in one must come as an
// entity.
std::string stylesXml(const std::vector<int>& cellFormatIds, const std::map<int, std::string>& customFormats) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + std::string(kMainNamespace) + "\">";
    if (!customFormats.empty()) {
        xml += "<numFmts>";
        for (const auto& [id, code] : customFormats) {
            xml += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + code + "\"/>";
        }
        xml += "</numFmts>";
    }
    xml += "<cellXfs>";
    for (const int id : cellFormatIds) xml += "<xf numFmtId=\"" + std::to_string(id) + "\"/>";
    return xml + "</cellXfs></styleSheet>";
}

std::string makeWorkbook(std::string_view sheet, const std::map<std::string, std::string>& parts) {
    std::map<std::string, std::string> all = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" +
                                std::string(kMainNamespace) +
                                "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", std::string(sheet)},
    };
    // Runs after the defaults are in place, so a part named like the sheet replaces `sheet`. An
    // empty `sheet` itself is kept as an empty part; only `parts` treats empty as removal.
    for (const auto& [name, content] : parts) {
        if (content.empty()) {
            all.erase(name);
        } else {
            all[name] = content;
        }
    }
    std::vector<ZipEntry> entries;
    // The map sorts the entries by name, which puts [Content_Types].xml ahead of the xl/ parts.
    for (const auto& [name, content] : all) entries.push_back(ZipEntry{.name = name, .content = content});
    return makeZip(entries);
}

}  // namespace tallyvane::testing
