// The texts of the results view that are built from numbers, as keys and values for a screen
// to translate (shell/screen_texts.h holds the keys). In English they read as the view has
// always shown them.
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
// findings; an empty key otherwise.
[[nodiscard]] TemplatedText findingCountLine(std::size_t visibleFindings);

// "Showing 200 of 201 rows. Export the CSV for all of them." for more than 200 matching
// rows; an empty key otherwise.
[[nodiscard]] TemplatedText rowCountLine(std::size_t matchingRows);

// A severity chip: "High 3".
[[nodiscard]] TemplatedText severityChipLabel(Severity severity, std::size_t count);

// An entry of the table chooser: "Changes (7)". {table} holds the table's title, which a
// screen translates before it fills it in.
[[nodiscard]] TemplatedText tableChoiceText(std::string_view title, std::size_t rows);

}  // namespace tallyvane
