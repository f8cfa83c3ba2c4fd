// Grouping by account key: a flat table over the groups, keys compared by walking the cells,
// so that no key is built as text.
#include "compare/account_groups.h"

#include "compare/account_key.h"
#include "compare/flat_slots.h"

namespace tallyvane {

std::vector<std::vector<std::size_t>> sharedAccountGroups(const std::vector<std::string_view>& cells,
                                                          std::size_t shortestKey) {
    struct Group {
        std::string_view cell;  // the first member's, standing for the key
        std::size_t size = 0;
        std::size_t list = 0;  // 1 + its place among the shared groups, 0 while it has one member
    };
    constexpr std::size_t ungrouped = static_cast<std::size_t>(-1);

    std::vector<Group> groups;
    groups.reserve(cells.size());
    std::vector<std::size_t> groupOfCell(cells.size(), ungrouped);
    FlatSlots groupByKey(cells.size());
    groupByKey.forEachLoadedAhead(
        cells.size(), [&](std::size_t i) { return accountKeyShape(cells[i]); },
        [&](std::size_t i, const AccountKeyShape& key) {
            if (key.length < shortestKey) return;
            const auto [group, added] = groupByKey.findOrInsert(
                key.hash, groups.size(), [&](std::size_t at) { return sameAccountKey(groups[at].cell, cells[i]); });
            if (added) groups.push_back(Group{cells[i], 0});
            ++groups[group].size;
            groupOfCell[i] = group;
        });

    // Most keys belong to one cell: only groups of two or more get a list.
    std::vector<std::vector<std::size_t>> lists;
    for (Group& group : groups) {
        if (group.size < 2) continue;
        lists.emplace_back().reserve(group.size);
        group.list = lists.size();
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (groupOfCell[i] == ungrouped) continue;
        if (const std::size_t list = groups[groupOfCell[i]].list; list != 0) lists[list - 1].push_back(i);
    }
    return lists;
}

}  // namespace tallyvane
