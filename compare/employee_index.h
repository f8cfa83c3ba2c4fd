// One payroll's employees by ID, in the order their IDs first appear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "compare/flat_slots.h"
#include "compare/key_hash.h"
#include "compare/run_list.h"

namespace tallyvane {

// IDs are compared exactly, the empty ID included. A repeated ID takes the later row but keeps
// the position of its first one. The IDs are views: the texts they view must outlive the index.
class EmployeeIndex {
public:
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);

    // Indexes idOfRow(row) for every row, asking for each row's ID once, in row order.
    template <typename IdOfRow>
    EmployeeIndex(std::size_t rowCount, IdOfRow&& idOfRow) : positions_(rowCount) {
        reserveRunList(ids_, rowCount);
        reserveRunList(rows_, rowCount);
        positions_.forEachLoadedAhead(
            rowCount, [&](std::size_t row) { return hashed(idOfRow(row)); },
            [&](std::size_t row, const HashedId& key) { add(row, key); });
    }

    [[nodiscard]] std::size_t size() const { return ids_.size(); }
    [[nodiscard]] std::string_view id(std::size_t position) const { return ids_[position]; }
    [[nodiscard]] std::size_t row(std::size_t position) const { return rows_[position]; }

    // The position of an ID, in first-appearance order.
    [[nodiscard]] std::optional<std::size_t> find(std::string_view id) const;

    // Looks up idOf(0) .. idOf(count - 1) and calls found(i, position) for each in turn, with
    // `absent` for an ID that is not here. Cheaper than one find after another: the lookups'
    // waits for memory overlap.
    template <typename IdOf, typename Found>
    void findEach(std::size_t count, IdOf&& idOf, Found&& found) const {
        positions_.forEachLoadedAhead(
            count, [&](std::size_t i) { return hashed(idOf(i)); },
            [&](std::size_t i, const HashedId& key) { found(i, find(key).value_or(absent)); });
    }

private:
    struct HashedId {
        std::string_view id;
        std::uint64_t hash = 0;
    };

    [[nodiscard]] static HashedId hashed(std::string_view id) { return HashedId{id, hashText(id)}; }
    [[nodiscard]] std::optional<std::size_t> find(const HashedId& key) const;
    void add(std::size_t row, const HashedId& key);

    // Reserved for every row up front; a large payroll's lists are large memory blocks.
    RunList<std::string_view> ids_;
    RunList<std::uint32_t> rows_;  // FlatSlots holds at most 2^32 - 2 rows
    FlatSlots positions_;
};

}  // namespace tallyvane
