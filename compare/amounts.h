// Reading gross-pay cells as numbers, and the one display form of amounts and percentages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tool_descriptor.h"

namespace tallyvane {

// "$1,234.50" gives 1234.5, "(1,234.50)" gives -1234.5, "1.234,56" gives 1234.56;
// nothing for text without a number.
[[nodiscard]] std::optional<double> parseAmount(std::string_view cell);

// 1234.5 gives "1,234.50"; halfway cases round away from zero.
[[nodiscard]] std::string formatAmount(double value);

// 0.125 with 1 decimal gives "12.5%"; no grouping.
[[nodiscard]] std::string formatPercent(double fraction, int decimals = 1);

// The "change" option in percent; 10 when it is missing or unreadable.
[[nodiscard]] double readChangeThreshold(const ValueMap& values);

}  // namespace tallyvane
