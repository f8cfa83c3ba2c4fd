// The host's command-line arguments as the application library receives them: UTF-8 text,
// converted from the UTF-16 that Windows hands to the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::host {

// The most UTF-16 units read from one argument.
inline constexpr std::size_t kArgumentUnitLimit = 32767;

// The UTF-8 form of the first kArgumentUnitLimit units of a UTF-16 text. A text holding an
// unpaired surrogate within those units is not valid UTF-16 and yields the empty text, as a
// strict conversion does; so does an empty input.
[[nodiscard]] std::string utf8FromUtf16(std::u16string_view text);

// The entry-point arguments: every command-line argument after the program's name, converted
// by utf8FromUtf16. An empty command line gives no arguments.
[[nodiscard]] std::vector<std::string> entryArguments(const std::vector<std::u16string>& commandLine);

}  // namespace tallyvane::host
