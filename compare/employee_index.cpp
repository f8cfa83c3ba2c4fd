// The employee index: a flat table of positions over the list of IDs.
#include "compare/employee_index.h"

#include "compare/key_hash.h"

namespace tallyvane {

EmployeeIndex::EmployeeIndex(std::size_t rowCount, const std::function<std::string_view(std::size_t row)>& idOfRow)
    : positions_(rowCount) {
    ids_.reserve(rowCount);
    rows_.reserve(rowCount);
    positions_.forEachLoadedAhead(
        rowCount,
        [&](std::size_t row) {
            const std::string_view id = idOfRow(row);
            return HashedId{id, hashText(id)};
        },
        [&](std::size_t row, const HashedId& key) {
            const auto [position, added] = positions_.findOrInsert(
                key.hash, ids_.size(), [&](std::size_t at) { return ids_[at] == key.id; });
            if (added) {
                ids_.push_back(key.id);
                rows_.push_back(static_cast<std::uint32_t>(row));
            } else {
                rows_[position] = static_cast<std::uint32_t>(row);
            }
        });
}

std::optional<std::size_t> EmployeeIndex::find(std::string_view id) const { return find(HashedId{id, hashText(id)}); }

std::optional<std::size_t> EmployeeIndex::find(const HashedId& key) const {
    const auto position = positions_.find(key.hash, [&](std::size_t at) { return ids_[at] == key.id; });
    if (!position) return std::nullopt;
    return *position;
}

std::vector<std::size_t> EmployeeIndex::positionsOf(const EmployeeIndex& other) const {
    std::vector<std::size_t> positions(other.size(), absent);
    positions_.forEachLoadedAhead(
        other.size(), [&](std::size_t i) { return HashedId{other.ids_[i], hashText(other.ids_[i])}; },
        [&](std::size_t i, const HashedId& key) { positions[i] = find(key).value_or(absent); });
    return positions;
}

}  // namespace tallyvane
