// Account keys walked out of bank cells: the same characters as lower-casing the whole cell
// and keeping a-z and 0-9, with no text allocated on the way.
#include "compare/account_key.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include <utf8proc.h>

#include "compare/key_hash.h"

namespace tallyvane {

char AccountKeyReader::nextFromNonAscii() {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(cell_.data() + at_),
                                         static_cast<utf8proc_ssize_t>(cell_.size() - at_), &codePoint);
    if (length <= 0) {
        ++at_;  // a malformed byte, never a letter or digit
        return '\0';
    }
    at_ += static_cast<std::size_t>(length);
    // İ lower-cases to i and a combining dot, which is dropped.
    const utf8proc_int32_t lower = codePoint == 0x0130 ? 'i' : utf8proc_tolower(codePoint);
    if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) return static_cast<char>(lower);
    return '\0';
}

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

bool isAscii(std::string_view text) {
    unsigned char bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

// An ASCII character lower-cased.
unsigned char lowerAscii(unsigned char c) {
    return static_cast<unsigned>(c - 'A') < 26u ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// True for an ASCII character that a key keeps (once lower-cased).
bool inKey(unsigned char lower) {
    return static_cast<unsigned>(lower - 'a') < 26u || static_cast<unsigned>(lower - '0') < 10u;
}

// The high bit of every byte of an all-ASCII word that is `low` or more; setting the high bit
// first keeps each byte's subtraction from borrowing from the next.
constexpr std::uint64_t atLeast(std::uint64_t word, unsigned char low) {
    return ((word | kHighBits) - kEveryByte * low) & kHighBits;
}

constexpr std::uint64_t between(std::uint64_t word, unsigned char low, unsigned char high) {
    return atLeast(word, low) & ~atLeast(word, static_cast<unsigned char>(high + 1));
}

// Writes the key of an ASCII cell to `key`, which has room for the cell and 8 bytes more; the
// key's length. Eight characters at a time: a word of letters and digits, as account numbers
// mostly are, is lower-cased and kept whole.
std::size_t writeAsciiKey(std::string_view cell, char* key) {
    std::size_t length = 0;
    std::size_t i = 0;
    for (; i + 8 <= cell.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cell.data() + i, sizeof word);
        const std::uint64_t upper = between(word, 'A', 'Z');
        const std::uint64_t kept = upper | between(word, 'a', 'z') | between(word, '0', '9');
        const std::uint64_t lowered = word | (upper >> 2);  // 0x80 >> 2 is the case bit 0x20
        if constexpr (std::endian::native == std::endian::little) {
            if (kept == kHighBits) {
                std::memcpy(key + length, &lowered, sizeof lowered);
                length += 8;
                continue;
            }
        }
        for (std::size_t k = 0; k < 8; ++k) {
            const unsigned char lower = lowerAscii(static_cast<unsigned char>(cell[i + k]));
            key[length] = static_cast<char>(lower);
            length += inKey(lower) ? 1 : 0;
        }
    }
    for (; i < cell.size(); ++i) {
        const unsigned char lower = lowerAscii(static_cast<unsigned char>(cell[i]));
        key[length] = static_cast<char>(lower);
        length += inKey(lower) ? 1 : 0;
    }
    return length;
}

// Room for the key of a cell: on the stack for any usual cell.
class KeyBuffer {
public:
    explicit KeyBuffer(std::size_t cellSize) {
        if (cellSize + 8 > onStack_.size()) {
            onHeap_.resize(cellSize + 8);
            data_ = onHeap_.data();
        }
    }
    [[nodiscard]] char* data() { return data_; }

private:
    std::array<char, 80> onStack_;
    std::string onHeap_;
    char* data_ = onStack_.data();
};

}  // namespace

AccountKeyShape accountKeyShape(std::string_view cell) {
    KeyBuffer key(cell.size());  // a key is never longer than its cell
    std::size_t length = 0;
    if (isAscii(cell)) {
        length = writeAsciiKey(cell, key.data());
    } else {
        AccountKeyReader reader(cell);
        for (char c = reader.next(); c != '\0'; c = reader.next()) key.data()[length++] = c;
    }
    return {length, hashText(std::string_view(key.data(), length))};
}

bool sameAccountKey(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (isAscii(a) && isAscii(b)) {
        KeyBuffer left(a.size());
        KeyBuffer right(b.size());
        return std::string_view(left.data(), writeAsciiKey(a, left.data())) ==
               std::string_view(right.data(), writeAsciiKey(b, right.data()));
    }
    AccountKeyReader left(a), right(b);
    for (;;) {
        const char c = left.next();
        if (c != right.next()) return false;
        if (c == '\0') return true;
    }
}

}  // namespace tallyvane
