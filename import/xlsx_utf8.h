// Lenient UTF-8 decoding: malformed sequences become U+FFFD, nothing fails.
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

}  // namespace tallyvane
