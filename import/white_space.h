// The white-space set used for every trim, and trimming of UTF-8 text by it.
#pragma once

#include <string_view>

namespace tallyvane {

// U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000 and U+FEFF.
[[nodiscard]] constexpr bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0xFEFF;
}

namespace detail {
[[nodiscard]] std::string_view trimWhiteSpaceAtEdges(std::string_view text);
}

// Trims white space at both ends of UTF-8 text; the result views the same characters.
[[nodiscard]] inline std::string_view trimWhiteSpace(std::string_view text) {
    // Most cells begin and end with a visible ASCII character: nothing to trim.
    const auto visibleAscii = [](char c) { return static_cast<unsigned char>(c) - 0x21u < 0x5Eu; };
    if (!text.empty() && visibleAscii(text.front()) && visibleAscii(text.back())) return text;
    return detail::trimWhiteSpaceAtEdges(text);
}

// True when nothing is left of the text after trimming.
[[nodiscard]] inline bool isBlank(std::string_view text) { return trimWhiteSpace(text).empty(); }

}  // namespace tallyvane
