// Numbers written as the whole of a text, as workbook parts write them.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace tallyvane {

// The number that makes up the whole text, after an optional "+" or "-" (not both); none for
// anything else or a value out of range.
template <class Number>
[[nodiscard]] std::optional<Number> parseNumberText(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Decimal digits with an optional sign, the whole text; none otherwise or on overflow.
[[nodiscard]] inline std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseNumberText<std::int64_t>(text);
}

}  // namespace tallyvane
