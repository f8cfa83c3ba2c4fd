/*
 * Checks, decodes and encodes UTF-8, with one routine that judges a single sequence and, when it
 * is ill-formed, says how many bytes to give up. The prefix check skips ASCII in blocks and asks
 * that routine about everything else. Lossy decoding alternates between the two: it copies a
 * well-formed stretch, replaces the bad bytes that stopped it and goes on behind them. Encoding
 * stands apart and uses neither.
 */
#include "import/utf8.h"

#include <cstdint>
#include <cstring>

namespace tallyvane {
namespace {

// Length of the well-formed sequence at `pos`, or 0 with `badLength` set to the length of the
// maximal ill-formed subpart to replace.
std::size_t sequenceAt(std::string_view t, std::size_t pos, std::size_t& badLength) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x80) return 1;
    std::size_t need = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them can lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        badLength = 1;
        return 0;
    }
    std::size_t i = 1;
    // i ends as the number of bytes accepted, the lead included. E2 82 at the end of the text
    // stops with i at 2, so both bytes form one bad part; E0 80 stops at 1, and the 80 is then
    // judged afresh.
    for (; i <= need && pos + i < t.size(); ++i) {
        const unsigned char b = at(pos + i);
        const bool fits = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!fits) break;
    }
    if (i == need + 1) return need + 1;
    badLength = i;
    return 0;
}

// True when the `words` words of 8 bytes at p are all ASCII.
bool allAscii(const char* p, std::size_t words) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * i, sizeof word);
        bits |= word;
    }
    // The mask picks the top bit of each byte, so the machine's byte order does not matter.
    return (bits & 0x8080808080808080ULL) == 0;
}

}  // namespace

std::size_t wellFormedUtf8Prefix(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Mostly ASCII text is skipped 32 bytes at a time.
        if (pos + 32 <= bytes.size() && allAscii(bytes.data() + pos, 4)) {
            pos += 32;
            continue;
        }
        if (pos + 8 <= bytes.size() && allAscii(bytes.data() + pos, 1)) {
            pos += 8;
            continue;
        }
        std::size_t bad = 0;
        const std::size_t length = sequenceAt(bytes, pos, bad);
        if (length == 0) return pos;
        pos += length;
    }
    return pos;
}

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t bad = 0;
    return sequenceAt(text, 0, bad);
}

void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC gives E2 82 AC: the top four bits, then six, then six.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string decodeUtf8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t good = wellFormedUtf8Prefix(bytes.substr(pos));
        text.append(bytes.substr(pos, good));
        pos += good;
        if (pos == bytes.size()) break;
        std::size_t bad = 0;
        // The prefix check gives only the position, so the sequence is judged again for its bad
        // length, which is at least 1 and so moves the loop on.
        sequenceAt(bytes, pos, bad);
        text.append("\xEF\xBF\xBD");
        pos += bad;
    }
    return text;
}

}  // namespace tallyvane
