// Turning a table file's bytes into UTF-8 text, without a copy when they already are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane::detail {

// True for bytes that start with the UTF-16LE byte order mark FF FE.
[[nodiscard]] bool hasUtf16LeMark(std::string_view bytes);

// The bytes past a leading UTF-8 byte order mark, if any.
[[nodiscard]] std::string_view withoutUtf8Mark(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// The text of a table file: a view of `bytes` past any UTF-8 mark when they are valid UTF-8,
// otherwise a view of `storage`, which receives the decoded UTF-16LE or ISO-8859-1 text.
[[nodiscard]] std::string_view decodeTableTextInto(std::string_view bytes, std::string& storage);

}  // namespace tallyvane::detail
