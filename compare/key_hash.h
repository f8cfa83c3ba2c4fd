// A 64-bit hash of text for the comparison's lookup tables.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tallyvane {

// Eight bytes at a time, then MurmurHash3's final avalanche, so that low and high bits both
// spread. Not for anything outside one run.
[[nodiscard]] inline std::uint64_t hashText(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
    std::uint64_t state = 0x243f6a8885a308d3ULL;
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        state = (state ^ word) * kMultiplier;
        state ^= state >> 29;
    }
    std::uint64_t tail = 0;
    if (left > 0) std::memcpy(&tail, p, left);
    std::uint64_t h = state ^ (tail * kMultiplier) ^ text.size();
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

}  // namespace tallyvane
