// The fixed texts of the results view that are built from numbers. None is translated.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"

namespace tallyvane {

// The results view builds at most this many finding cards and table rows.
inline constexpr std::size_t kShownFindingLimit = 300;
inline constexpr std::size_t kShownRowLimit = 200;

// "Showing 300 of 301. The printable report lists them all." for more than 300 visible
// findings; empty otherwise.
[[nodiscard]] std::string findingCountLine(std::size_t visibleFindings);

// "Showing 200 of 201 rows. Export the CSV for all of them." for more than 200 matching
// rows; empty otherwise.
[[nodiscard]] std::string rowCountLine(std::size_t matchingRows);

// A severity chip: "High 3".
[[nodiscard]] std::string severityChipLabel(Severity severity, std::size_t count);

// An entry of the table chooser: "Changes (7)".
[[nodiscard]] std::string tableChoiceText(std::string_view title, std::size_t rows);

}  // namespace tallyvane
