// The employee index: a flat table of positions over the list of IDs.
#include "compare/employee_index.h"

#include "compare/key_hash.h"

namespace tallyvane {

EmployeeIndex::EmployeeIndex(const std::vector<std::string_view>& idOfRow) : positions_(idOfRow.size()) {
    ids_.reserve(idOfRow.size());
    hashes_.reserve(idOfRow.size());
    rows_.reserve(idOfRow.size());
    positions_.forEachLoadedAhead(
        idOfRow.size(), [&](std::size_t row) { return HashedId{idOfRow[row], hashText(idOfRow[row])}; },
        [&](std::size_t row, const HashedId& key) {
            const auto [position, added] = positions_.findOrInsert(
                key.hash, ids_.size(), [&](std::size_t at) { return ids_[at] == key.id; });
            if (added) {
                ids_.push_back(key.id);
                hashes_.push_back(key.hash);
                rows_.push_back(row);
            } else {
                rows_[position] = row;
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
        other.size(), [&](std::size_t i) { return HashedId{other.ids_[i], other.hashes_[i]}; },
        [&](std::size_t i, const HashedId& key) { positions[i] = find(key).value_or(absent); });
    return positions;
}

}  // namespace tallyvane
