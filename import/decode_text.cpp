#include "import/decode_text.h"

#include <cstdint>
#include <cstring>

#include "import/delimited_reader.h"

namespace tallyvane {
namespace detail {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// UTF-16LE code units from `bytes`; a last odd byte is ignored, an unpaired surrogate becomes U+FFFD.
std::string decodeUtf16Le(std::string_view bytes) {
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) -> char16_t {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            appendUtf8(out, unit);
        } else if (unit <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, kReplacement);
        }
    }
    return out;
}

std::string decodeLatin1(std::string_view bytes) {
    std::size_t highBytes = 0;
    for (const char byte : bytes) highBytes += static_cast<unsigned char>(byte) >> 7;
    std::string out;
    out.reserve(bytes.size() + highBytes);  // bytes from 0x80 on take two in UTF-8
    for (const char byte : bytes) appendUtf8(out, static_cast<unsigned char>(byte));
    return out;
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

bool hasUtf16LeMark(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE'; }

std::string_view withoutUtf8Mark(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // Skip plain ASCII eight bytes at a time: most table files are almost all ASCII.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;   // allowed range of the second byte, which refuses overlong
        unsigned char high = 0xBF;  // forms, surrogates and values past U+10FFFF
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (!isContinuation(p[k])) return false;
        }
        p += length;
    }
    return true;
}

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
    if (text.data() == storage.data()) return storage;
    return std::string(text);
}

}  // namespace tallyvane
