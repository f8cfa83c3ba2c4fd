// The white-space set used for every trim, and trimming of UTF-8 text by it.
#pragma once

#include <string_view>

namespace tallyvane {

// U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000 and U+FEFF.
[[nodiscard]] constexpr bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// Trims white space at both ends of UTF-8 text; the result views the same characters.
[[nodiscard]] std::string_view trimWhiteSpace(std::string_view text);

// True when nothing is left of the text after trimming.
[[nodiscard]] bool isBlank(std::string_view text);

}  // namespace tallyvane
