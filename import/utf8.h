// UTF-8: checking, lenient decoding (malformed sequences become U+FFFD) and encoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyvane {

// Length of the well-formed UTF-8 prefix of `bytes`; equals bytes.size() when all is well-formed.
[[nodiscard]] std::size_t wellFormedUtf8Prefix(std::string_view bytes);

// `bytes` with every maximal ill-formed subsequence replaced by one U+FFFD (the Unicode
// practice that web browsers follow): "a\xFF\xC3" gives "a\uFFFD\uFFFD", "\xE2\x82" gives one.
[[nodiscard]] std::string decodeUtf8Lossy(std::string_view bytes);

// Length of the well-formed sequence at the start of `text`, or 0 when there is none (stray
// continuation bytes, overlong forms, surrogates, code points past U+10FFFF, a cut-off end).
[[nodiscard]] std::size_t utf8SequenceLength(std::string_view text);

// Appends the UTF-8 encoding of a code point.
void appendUtf8(char32_t c, std::string& out);

}  // namespace tallyvane
