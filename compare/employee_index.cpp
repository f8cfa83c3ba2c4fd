// The employee index: a flat table of positions over the list of IDs.
#include "compare/employee_index.h"

namespace tallyvane {

// ids_.size() is the position a new ID will get, so ids_ and rows_ must both grow by one after
// each insertion.
void EmployeeIndex::add(std::size_t row, const HashedId& key) {
    const auto [position, added] =
        positions_.findOrInsert(key.hash, ids_.size(), [&](std::size_t at) { return ids_[at] == key.id; });
    if (added) {
        ids_.push_back(key.id);
        rows_.push_back(static_cast<std::uint32_t>(row));
    } else {
        // With rows "A", "B", "A", the ID "A" keeps position 0 and its row becomes 2.
        rows_[position] = static_cast<std::uint32_t>(row);
    }
}

std::optional<std::size_t> EmployeeIndex::find(std::string_view id) const { return find(hashed(id)); }

std::optional<std::size_t> EmployeeIndex::find(const HashedId& key) const {
    const auto position = positions_.find(key.hash, [&](std::size_t at) { return ids_[at] == key.id; });
    if (!position) return std::nullopt;
    return *position;
}

}  // namespace tallyvane
