// Grouping by account key: a flat table over the groups, keys compared by walking the cells,
// so that no key is built as text.
#include "compare/account_groups.h"

#include <cstdint>

#include "compare/account_key.h"
#include "compare/flat_slots.h"
#include "compare/run_list.h"

namespace tallyvane {

std::vector<std::vector<std::size_t>> sharedAccountGroups(std::size_t count,
                                                          const std::function<std::string_view(std::size_t)>& cellOf,
                                                          std::size_t shortestKey) {
    // FlatSlots holds at most 2^32 - 2 positions, so cell and group numbers fit 32 bits.
    struct Group {
        std::uint32_t firstCell;  // its cell stands for the key
        std::uint32_t size;
        std::uint32_t list;  // 1 + its place among the shared groups, 0 while it has one member
    };
    constexpr std::uint32_t ungrouped = 0xFFFFFFFF;
    struct Cell {
        std::string_view text;
        std::size_t keyLength;
        std::uint64_t hash;  // the key's
    };

    // Sized for every cell up front; for a large payroll they are mapped on huge pages.
    FlatSlots groupByKey(count);
    RunList<Group> groups;
    reserveRunList(groups, count);
    RunList<std::uint32_t> groupOfCell;
    reserveRunList(groupOfCell, count);
    groupOfCell.assign(count, ungrouped);
    groupByKey.forEachLoadedAhead(
        count,
        [&](std::size_t i) {
            const std::string_view text = cellOf(i);
            const AccountKeyShape key = accountKeyShape(text);
            return Cell{text, key.length, key.hash};
        },
        [&](std::size_t i, const Cell& cell) {
            if (cell.keyLength < shortestKey) return;
            const auto [group, added] = groupByKey.findOrInsert(cell.hash, groups.size(), [&](std::size_t at) {
                return sameAccountKey(cellOf(groups[at].firstCell), cell.text);
            });
            if (added) groups.push_back(Group{static_cast<std::uint32_t>(i), 0, 0});
            ++groups[group].size;
            groupOfCell[i] = group;
        });

    // Most keys belong to one cell: only groups of two or more get a list.
    std::vector<std::vector<std::size_t>> lists;
    for (Group& group : groups) {
        if (group.size < 2) continue;
        lists.emplace_back().reserve(group.size);
        group.list = static_cast<std::uint32_t>(lists.size());
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (groupOfCell[i] == ungrouped) continue;
        if (const std::size_t list = groups[groupOfCell[i]].list; list != 0) lists[list - 1].push_back(i);
    }
    return lists;
}

}  // namespace tallyvane
