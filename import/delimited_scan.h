// Word-at-a-time byte searches for the delimited-text parser's hot loops.
//
// Sixteen bytes are tested at once with SSE2 where the compiler offers it (every x86-64);
// then, or elsewhere, eight with the classic "has a zero byte" arithmetic on the word XOR-ed
// with the byte sought; on a big-endian machine the plain byte loop is used.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    const __m128i delimiters16 = _mm_set1_epi8(delimiter);
    const __m128i quotes16 = _mm_set1_epi8('"');
    const __m128i lineFeeds16 = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i breaks =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, delimiters16), _mm_cmpeq_epi8(block, quotes16)),
                         _mm_cmpeq_epi8(block, lineFeeds16));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(breaks));
        if (found != 0) return p + std::countr_zero(found);
        p += 16;
    }
#endif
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
#if defined(__SSE2__)
    const __m128i quotes16 = _mm_set1_epi8('"');
    while (end - p >= 16) {
        const auto found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                                                   quotes16)));
        if (found != 0) return p + std::countr_zero(found);
        p += 16;
    }
#endif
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
