// Employees grouped by the account key of their bank cell, to find accounts that several share.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tallyvane {

// The groups of two or more bank cells with the same account key, as lists of the cells'
// positions: the groups in the order in which each key first appeared, the positions in
// order. Cells whose key is shorter than `shortestKey` (empty cells, "n/a", a dash) never group.
[[nodiscard]] std::vector<std::vector<std::size_t>> sharedAccountGroups(const std::vector<std::string_view>& cells,
                                                                        std::size_t shortestKey);

}  // namespace tallyvane
