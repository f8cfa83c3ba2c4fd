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

// The "change" option in percent: "7,5" and "7.5 %" give 7.5; 10 when the option is missing.
// Throws AnalysisError for an empty, unreadable or negative value: a check at some other
// threshold than the one the user sees would be a silent wrong result.
[[nodiscard]] double readChangeThreshold(const ValueMap& values);

// The threshold in percent as the user would write it, without "%": 10 gives "10", 5.5 gives
// "5.5", 7.25 gives "7.25". No digit is rounded away, so a flagged 5.8% change never stands
// beside a threshold shown as 6.
[[nodiscard]] std::string formatThreshold(double percent);

}  // namespace tallyvane
