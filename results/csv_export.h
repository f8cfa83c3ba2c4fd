// The CSV export of a result table.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace tallyvane {

// One cell with the formula guard and quoting applied.
[[nodiscard]] std::string escapeCsvCell(std::string_view cell);

// Header line and every row, each line ended by CRLF.
[[nodiscard]] std::string csvText(const ResultTable& table);

// "tallyvane" and "Changes" give "tallyvane-changes.csv".
[[nodiscard]] std::string csvFileName(std::string_view toolId, std::string_view title);

// "Changes" gives "Changes saved."
[[nodiscard]] std::string csvConfirmation(std::string_view title);

}  // namespace tallyvane
