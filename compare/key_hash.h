// A 64-bit hash of text fed one character at a time, for the comparison's lookup tables.
#pragma once

#include <cstdint>
#include <string_view>

namespace tallyvane {

// Feeding the characters of a text one by one gives the same value as hashText of the whole,
// so a key can be hashed while it is read out of a cell. Not for anything outside one run.
class KeyHash {
public:
    void add(char c) {
        word_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * filled_);
        ++length_;
        if (++filled_ == 8) mixWord();
    }

    [[nodiscard]] std::uint64_t value() const {
        std::uint64_t h = state_ ^ (word_ * kMultiplier) ^ length_;
        // Final avalanche of MurmurHash3, so that low and high bits both spread.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

private:
    static constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;

    void mixWord() {
        state_ = (state_ ^ word_) * kMultiplier;
        state_ ^= state_ >> 29;
        word_ = 0;
        filled_ = 0;
    }

    std::uint64_t state_ = 0x243f6a8885a308d3ULL;
    std::uint64_t word_ = 0;
    std::uint64_t length_ = 0;
    unsigned filled_ = 0;
};

[[nodiscard]] inline std::uint64_t hashText(std::string_view text) {
    KeyHash hash;
    for (const char c : text) hash.add(c);
    return hash.value();
}

}  // namespace tallyvane
