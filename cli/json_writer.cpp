/*
 * Escapes strings and places separators for compact JSON. Keys, values and opening brackets first
 * pass through separate(), which looks at a stack with one flag per open container; a pending key
 * suppresses the comma for the value that follows it. Strings are appended straight to the
 * stream's buffer without its size check, so closing a bracket spills the buffer.
 */
#include "cli/json_writer.h"

#include <cstdint>
#include <cstring>

#include "import/utf8.h"

namespace tallyvane::cli {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// 0x7F counts as plain, since JSON demands escapes only below 0x20 and for the quote and the
// backslash. Bytes from 0x80 on are not plain because their UTF-8 form has to be checked first.
[[nodiscard]] bool isPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

void appendControl(std::string& out, unsigned char c) {
    switch (c) {
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// The end of the stretch from `i` on that needs no escaping: eight bytes at a time while none
// of them is a control character, a quote, a backslash or a byte of 0x80 or more.
std::size_t plainStretchEnd(std::string_view text, std::size_t i) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const auto hasZeroByte = [](std::uint64_t word) { return ((word - kEveryByte) & ~word & kHighBits) != 0; };
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // memcpy allows a load from any alignment. Byte order does not matter, as the tests only
        // ask whether some byte matches, not which one.
        std::memcpy(&word, text.data() + i, sizeof word);
        // High bits: bytes of 0x80 or more, or below 0x20 (the subtraction borrows into them).
        const std::uint64_t controlOrHigh = (word | (((word | kHighBits) - kEveryByte * 0x20) ^ kHighBits)) & kHighBits;
        // Setting the high bits first keeps each subtraction within its byte: 0x1F becomes 0x9F -
        // 0x20 = 0x7F and is flagged, 0x20 becomes 0x80 and is not. The XORs turn a quote or
        // backslash into a zero byte.
        const bool special =
            controlOrHigh != 0 || hasZeroByte(word ^ (kEveryByte * '"')) || hasZeroByte(word ^ (kEveryByte * '\\'));
        // `i` stays at the start of this block; the byte loop below finds the exact position and
        // also handles a tail shorter than eight bytes.
        if (special) break;
    }
    while (i < text.size() && isPlain(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Copy the longest stretch that needs no escaping in one go.
        const std::size_t end = plainStretchEnd(text, i);
        out.append(text.data() + i, end - i);
        i = end;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            appendControl(out, c);
            ++i;
        } else {
            const std::size_t length = utf8SequenceLength(text.substr(i));
            if (length == 0) {
                out += kReplacementCharacter;
                // Only one byte is consumed, so a valid character right after a bad byte survives.
                ++i;
            } else {
                out.append(text.data() + i, length);
                i += length;
            }
        }
    }
    out += '"';
}

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ << ',';
        hasItems_.back() = true;
    }
}

void JsonWriter::open(char bracket) {
    // The comma depends on the parent's flag, so this must run before the new container's flag is
    // pushed.
    separate();
    out_ << bracket;
    hasItems_.push_back(false);
}

void JsonWriter::close(char bracket) {
    hasItems_.pop_back();
    out_ << bracket;
    out_.spill();
}

void JsonWriter::key(std::string_view name) {
    separate();
    appendJsonString(out_.buffer(), name);
    out_ << ':';
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    appendJsonString(out_.buffer(), text);
}

void JsonWriter::null() {
    separate();
    out_ << "null";
}

void JsonWriter::array(const std::vector<std::string>& texts) {
    beginArray();
    for (const std::string& text : texts) value(text);
    endArray();
}

void JsonWriter::member(std::string_view name, const std::vector<std::string>& texts) {
    key(name);
    array(texts);
}

}  // namespace tallyvane::cli
