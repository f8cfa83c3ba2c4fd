// The notices of a payroll comparison: what it left out or could not read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/result.h"

namespace tallyvane {

// How many rows of an unreadable gross pay notice are named; the count says how many more.
inline constexpr std::size_t kNamedUnreadableRows = 5;

// "No bank account column is chosen, so changed ... were not checked."
[[nodiscard]] Notice bankNotCheckedNotice();

// The gross pay cells of the payroll in `slot` ("prev" or "cur") that did not read as amounts
// and counted as 0: `count` of them, the first of them at the data rows (from 0) in
// `firstRows`. The rows are numbered as a spreadsheet shows them, the header being row 1.
[[nodiscard]] Notice unreadableGrossNotice(const std::string& slot, std::size_t count,
                                           const std::vector<std::size_t>& firstRows);

}  // namespace tallyvane
