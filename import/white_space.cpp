#include "import/white_space.h"

namespace tallyvane {
namespace {

// Length of the white-space character that starts at `pos`, or 0 when there is none.
// Only the encodings of the set are recognised, so malformed bytes never count as space.
size_t spaceLengthAt(std::string_view t, size_t pos) {
    const auto b = static_cast<unsigned char>(t[pos]);
    if (b < 0x80) return isWhiteSpace(b) ? 1 : 0;
    const size_t left = t.size() - pos;
    if (b == 0xC2 && left >= 2) {
        const auto c = static_cast<unsigned char>(t[pos + 1]);
        return (c == 0x85 || c == 0xA0) ? 2 : 0;
    }
    if ((b == 0xE1 || b == 0xE2 || b == 0xE3 || b == 0xEF) && left >= 3) {
        const char32_t c = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(t[pos + 1]) & 0x3Fu) << 6) |
                           (static_cast<unsigned char>(t[pos + 2]) & 0x3Fu);
        const bool wellFormed = (static_cast<unsigned char>(t[pos + 1]) & 0xC0) == 0x80 &&
                                (static_cast<unsigned char>(t[pos + 2]) & 0xC0) == 0x80;
        return wellFormed && isWhiteSpace(c) ? 3 : 0;
    }
    return 0;
}

// Length of the white-space character that ends just before `end`, or 0.
size_t spaceLengthBefore(std::string_view t, size_t end) {
    const auto last = static_cast<unsigned char>(t[end - 1]);
    if (last < 0x80) return isWhiteSpace(last) ? 1 : 0;
    if (end >= 2 && spaceLengthAt(t, end - 2) == 2) return 2;
    if (end >= 3 && spaceLengthAt(t, end - 3) == 3) return 3;
    return 0;
}

}  // namespace

std::string_view detail::trimWhiteSpaceAtEdges(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end) {
        const size_t n = spaceLengthAt(text, begin);
        if (n == 0 || begin + n > end) break;
        begin += n;
    }
    while (end > begin) {
        const size_t n = spaceLengthBefore(text.substr(0, end), end);
        if (n == 0 || end - n < begin) break;
        end -= n;
    }
    return text.substr(begin, end - begin);
}

}  // namespace tallyvane
