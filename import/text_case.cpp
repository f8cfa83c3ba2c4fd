/*
 * Lower-cases UTF-8 text along one of two paths: text that is wholly ASCII is mapped byte by byte
 * without Unicode tables, and the rest is decoded, mapped and encoded again one code point at a
 * time with utf8proc.
 */
#include "import/text_case.h"

#include <utf8proc.h>

#include <algorithm>

namespace tallyvane {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void appendCodePoint(std::string& out, utf8proc_int32_t codePoint) {
    utf8proc_uint8_t buffer[4];
    const auto length = utf8proc_encode_char(codePoint, buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

}  // namespace

std::string lowerCase(std::string_view utf8) {
    std::string out;
    // Only a first guess, since a mapping can grow: İ takes two bytes and its result three.
    out.reserve(utf8.size());
    if (isAscii(utf8)) {
        for (const char c : utf8) out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        return out;
    }

    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(bytes + pos, static_cast<utf8proc_ssize_t>(utf8.size() - pos), &codePoint);
        // utf8proc_iterate reports malformed or cut-off input as a negative length; stepping on by
        // one byte keeps the loop moving and tries again at the next byte.
        if (length <= 0) {
            out.push_back(utf8[pos]);  // a malformed byte stays as it is
            ++pos;
            continue;
        }
        pos += static_cast<std::size_t>(length);
        if (codePoint == 0x0130) {
            // The one unconditional lower-case mapping to two characters: İ becomes i + combining dot.
            out.push_back('i');
            appendCodePoint(out, 0x0307);
        } else {
            appendCodePoint(out, utf8proc_tolower(codePoint));
        }
    }
    return out;
}

}  // namespace tallyvane
