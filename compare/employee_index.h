// One payroll's employees by ID, in the order their IDs first appear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "compare/flat_slots.h"
#include "compare/key_hash.h"
#include "compare/run_list.h"

namespace tallyvane {

// IDs are compared exactly, the empty ID included. A repeated ID takes the later row but keeps
// the position of its first one. The IDs are views: the texts they view must outlive the index.
class EmployeeIndex {
public:
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);

    // Indexes the ID of every row, asking for each row's ID once, in row order.
    EmployeeIndex(std::size_t rowCount, const std::function<std::string_view(std::size_t row)>& idOfRow);

    [[nodiscard]] std::size_t size() const { return ids_.size(); }
    [[nodiscard]] std::string_view id(std::size_t position) const { return ids_[position]; }
    [[nodiscard]] std::size_t row(std::size_t position) const { return rows_[position]; }

    // The position of an ID, in first-appearance order.
    [[nodiscard]] std::optional<std::size_t> find(std::string_view id) const;

    // For each employee of `other`, in its order, the position of the same ID here, or `absent`;
    // a large run asks for the list on huge pages with LargeAllocator.
    template <typename Allocator = std::allocator<std::size_t>>
    [[nodiscard]] std::vector<std::size_t, Allocator> positionsOf(const EmployeeIndex& other) const {
        std::vector<std::size_t, Allocator> positions(other.size(), absent);
        positions_.forEachLoadedAhead(
            other.size(), [&](std::size_t i) { return HashedId{other.ids_[i], hashText(other.ids_[i])}; },
            [&](std::size_t i, const HashedId& key) { positions[i] = find(key).value_or(absent); });
        return positions;
    }

private:
    struct HashedId {
        std::string_view id;
        std::uint64_t hash = 0;
    };

    [[nodiscard]] std::optional<std::size_t> find(const HashedId& key) const;

    // Reserved for every row up front; a large payroll's lists are mapped on huge pages.
    RunList<std::string_view> ids_;
    RunList<std::uint32_t> rows_;  // FlatSlots holds at most 2^32 - 2 rows
    FlatSlots positions_;
};

}  // namespace tallyvane
