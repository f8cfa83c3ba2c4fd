// Employees grouped by the account key of their bank cell, to find accounts that several share.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tallyvane {

// The groups of two or more of the bank cells cellOf(0) .. cellOf(count - 1) that have the same
// account key, as lists of the cells' numbers: the groups in the order in which each key first
// appeared, the numbers in order. Cells whose key is shorter than `shortestKey` (empty cells,
// "n/a", a dash) never group.
[[nodiscard]] std::vector<std::vector<std::size_t>> sharedAccountGroups(
    std::size_t count, const std::function<std::string_view(std::size_t)>& cellOf, std::size_t shortestKey);

}  // namespace tallyvane
