/*
 * Turns a table file's bytes into UTF-8 by trying encodings in a fixed order: UTF-16LE if its mark
 * is present, then UTF-8, then ISO-8859-1, which accepts any byte and so ends the chain.
 * decodeTableTextInto returns a view of either the input or the caller's storage, so both must
 * outlive it; decodeTableText wraps it for callers that want an owned string.
 */
#include "import/decode_text.h"

#include <cstdint>
#include <cstring>

#include "import/delimited_reader.h"
#include "import/utf8.h"

namespace tallyvane {
namespace detail {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16LE code units from `bytes`; a last odd byte is ignored, an unpaired surrogate becomes U+FFFD.
std::string decodeUtf16Le(std::string_view bytes) {
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) -> char16_t {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    std::string out;
    // Two input bytes give at most three in UTF-8, and the four of a surrogate pair give four, so
    // half as much again is enough.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            appendUtf8(unit, out);
        } else if (unit <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00), out);
            ++i;
        } else {
            // Only this unit is replaced; the next one is examined on its own.
            appendUtf8(kReplacement, out);
        }
    }
    return out;
}

std::string decodeLatin1(std::string_view bytes) {
    std::size_t highBytes = 0;
    for (const char byte : bytes) highBytes += static_cast<unsigned char>(byte) >> 7;
    std::string out;
    out.reserve(bytes.size() + highBytes);  // bytes from 0x80 on take two in UTF-8
    for (const char byte : bytes) appendUtf8(static_cast<unsigned char>(byte), out);
    return out;
}

}  // namespace

bool hasUtf16LeMark(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE'; }

std::string_view withoutUtf8Mark(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

bool isValidUtf8(std::string_view bytes) { return wellFormedUtf8Prefix(bytes) == bytes.size(); }

std::string_view decodeTableTextInto(std::string_view bytes, std::string& storage) {
    if (hasUtf16LeMark(bytes)) {
        storage = decodeUtf16Le(bytes.substr(2));
        return storage;
    }
    bytes = withoutUtf8Mark(bytes);
    if (isValidUtf8(bytes)) return bytes;
    storage = decodeLatin1(bytes);
    return storage;
}

}  // namespace detail

std::string decodeTableText(std::string_view bytes) {
    std::string storage;
    const std::string_view text = detail::decodeTableTextInto(bytes, storage);
    // Equal addresses mean the text was decoded into storage, which can then be returned without a
    // second copy.
    if (text.data() == storage.data()) return storage;
    return std::string(text);
}

}  // namespace tallyvane
