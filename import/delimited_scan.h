// Word-at-a-time byte searches for the delimited-text parser's hot loops.
//
// Eight bytes are tested at once with the classic "has a zero byte" arithmetic on the
// word XOR-ed with the byte sought; on a big-endian machine the plain byte loop is used.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tallyvane::detail {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
inline constexpr bool kWordScan = std::endian::native == std::endian::little;

// High bit set in every byte of `word` that is zero. Bytes above a zero byte may be
// flagged falsely, so only the lowest flag is exact.
[[nodiscard]] constexpr std::uint64_t lowestZeroByteFlag(std::uint64_t word) {
    return (word - kEveryByte) & ~word & kHighBits;
}

[[nodiscard]] inline std::uint64_t loadWord(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The first of [p, end) that is the delimiter, a double quote or a line feed; `end` if none.
[[nodiscard]] inline const char* findFieldBreak(const char* p, const char* end, char delimiter) {
    const auto isBreak = [delimiter](char c) { return c == delimiter || c == '"' || c == '\n'; };
    if (p < end && isBreak(*p)) return p;  // common right after a quoted stretch or an empty field
    if constexpr (kWordScan) {
        const std::uint64_t delimiters = kEveryByte * static_cast<unsigned char>(delimiter);
        constexpr std::uint64_t quotes = kEveryByte * '"';
        constexpr std::uint64_t lineFeeds = kEveryByte * '\n';
        while (end - p >= 8) {
            const std::uint64_t word = loadWord(p);
            const std::uint64_t found = lowestZeroByteFlag(word ^ delimiters) | lowestZeroByteFlag(word ^ quotes) |
                                        lowestZeroByteFlag(word ^ lineFeeds);
            if (found != 0) return p + std::countr_zero(found) / 8;
            p += 8;
        }
    }
    while (p < end && !isBreak(*p)) ++p;
    return p;
}

// The first double quote of [p, end); `end` if none. Quoted fields are short, so this beats
// a library call.
[[nodiscard]] inline const char* findQuote(const char* p, const char* end) {
    if constexpr (kWordScan) {
        constexpr std::uint64_t quotes = kEveryByte * '"';
        while (end - p >= 8) {
            const std::uint64_t found = lowestZeroByteFlag(loadWord(p) ^ quotes);
            if (found != 0) return p + std::countr_zero(found) / 8;
            p += 8;
        }
    }
    while (p < end && *p != '"') ++p;
    return p;
}

}  // namespace tallyvane::detail
