// A plain reading of the comparison rules, with one hash map per lookup and every key
// built as text: slow, and easy to check by eye. The tests compare the engine against it.
// It shares the engine's input checks, pay-change rule and result assembly (pinned by the
// engine's own tests); what it redoes is the matching of employees and accounts.
#include "reference_comparison.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compare/amounts.h"
#include "compare/change_list.h"
#include "compare/check_notices.h"
#include "compare/comparison_inputs.h"
#include "core/columns.h"
#include "import/white_space.h"

namespace tallyvane::reference {
namespace {

// One payroll's employees by ID, in the order their IDs first appear; a repeated ID takes
// the later row's cells.
struct EmployeeIndex {
    // The views point at cell text that the index does not own, so the table must outlive the
    // index.
    std::vector<std::string_view> ids;
    // Runs parallel to ids: rows[i] is the row whose cells count for ids[i].
    std::vector<std::size_t> rows;
    // Holds positions in ids and rows, not row numbers, so a later row can replace an earlier one
    // without a change to the map.
    std::unordered_map<std::string_view, std::size_t> positionById;

    // The answer is a position, not a row: callers look the row up in rows.
    [[nodiscard]] std::optional<std::size_t> find(std::string_view id) const {
        const auto found = positionById.find(id);
        if (found == positionById.end()) return std::nullopt;
        return found->second;
    }
};

// IDs A, B, A in rows 0, 1, 2 give ids {A, B} and rows {2, 1}: A keeps its first place but takes
// its cells from row 2.
EmployeeIndex indexById(const Table& table, const std::string& idKey) {
    EmployeeIndex index;
    const std::size_t rowCount = table.rowCount();
    index.positionById.reserve(rowCount);
    for (std::size_t r = 0; r < rowCount; ++r) {
        // Without trimming, a stray space around an ID would make one employee look like a
        // departed one and a new one.
        const std::string_view id = trimWhiteSpace(table.row(r).cellText(idKey));
        // The size before the insertion is the position a new ID is about to take in both vectors.
        const auto [found, inserted] = index.positionById.try_emplace(id, index.ids.size());
        if (inserted) {
            index.ids.push_back(id);
            index.rows.push_back(r);
        } else {
            index.rows[found->second] = r;
        }
    }
    return index;
}

// An unreadable amount counts as 0 here; the notices at the end of compareByReference name such
// rows.
double grossOf(const Table& table, std::size_t row, const std::string& grossKey) {
    return parseAmount(table.row(row).cellText(grossKey)).value_or(0);
}

// Adds up rows, not employees: two rows of one ID with 100 and 150 add 250 here, though that
// employee's own gross is 150.
double totalGross(const Table& table, const std::string& grossKey) {
    double total = 0;
    for (std::size_t r = 0; r < table.rowCount(); ++r) total += grossOf(table, r, grossKey);
    return total;
}

// "Bank account shared with " and the labels of the group's members other than `skipped`, in
// group order: all of them up to 20, else the first 20 and how many more.
TemplatedText sharedWithText(const std::vector<std::string>& labels, const std::vector<std::size_t>& members,
                             std::size_t skipped) {
    constexpr std::size_t listed = 20;
    std::vector<std::size_t> others;
    for (const std::size_t member : members) {
        // Members are compared by index, not by label, so another employee with the same label is
        // still named.
        if (member != skipped) others.push_back(member);
    }
    std::string names;
    for (std::size_t i = 0; i < others.size() && i < listed; ++i) {
        if (i > 0) names += ", ";
        names += labels[others[i]];
    }
    // Exactly 20 others still fit the short form. A group of 25 leaves 24 others: 20 are named and
    // the text ends in "and 4 more".
    if (others.size() <= listed) return {"Bank account shared with {names}", {{"names", names}}};
    return {"Bank account shared with {names} and {count} more",
            {{"count", std::to_string(others.size() - listed)}, {"names", names}}};
}

}  // namespace

ResultRecord compareByReference(const TableMap& tables, const ValueMap& values) {
    const ComparisonInputs inputs = readComparisonInputs(tables, values);
    const Table& previous = inputs.previous;
    const Table& current = inputs.current;
    // An empty key means that no bank column was chosen: both bank checks are skipped and a notice
    // says so.
    const bool checkBanks = !inputs.bankKey.empty();

    const EmployeeIndex before = indexById(previous, inputs.idKey);
    const EmployeeIndex now = indexById(current, inputs.idKey);
    const double previousTotal = totalGross(previous, inputs.grossKey);
    const double currentTotal = totalGross(current, inputs.grossKey);

    const auto labelOf = [&](std::string_view id, const Table& table, std::size_t row) {
        std::string label(id);
        if (!inputs.nameKey.empty()) {
            label += ' ';
            label += table.row(row).cellText(inputs.nameKey);
        }
        return label;
    };
    // Parallel to now.ids, as are previousOf and accountKeys below; one index i means the same
    // employee in all of them.
    std::vector<std::string> currentLabels;
    currentLabels.reserve(now.ids.size());
    for (std::size_t i = 0; i < now.ids.size(); ++i) currentLabels.push_back(labelOf(now.ids[i], current, now.rows[i]));

    ChangeList changes;
    // Each entry is a position in before, not a row, and stays empty for a new employee.
    std::vector<std::optional<std::size_t>> previousOf(now.ids.size());
    std::vector<bool> stayed(before.ids.size(), false);
    for (std::size_t i = 0; i < now.ids.size(); ++i) {
        previousOf[i] = before.find(now.ids[i]);
        if (previousOf[i]) {
            stayed[*previousOf[i]] = true;
            continue;
        }
        changes.record(FindingKind::newEmployee, currentLabels[i], {"New on payroll", {}}, "",
                       formatAmount(grossOf(current, now.rows[i], inputs.grossKey)), Severity::medium);
    }

    // Whoever the loop above did not mark as stayed is missing from the current payroll.
    for (std::size_t i = 0; i < before.ids.size(); ++i) {
        if (stayed[i]) continue;
        changes.record(FindingKind::departed, labelOf(before.ids[i], previous, before.rows[i]),
                       {"No longer on payroll", {}}, formatAmount(grossOf(previous, before.rows[i], inputs.grossKey)),
                       "", Severity::low);
    }

    std::vector<std::string> accountKeys;
    if (checkBanks) {
        accountKeys.reserve(now.ids.size());
        for (std::size_t i = 0; i < now.ids.size(); ++i) {
            // Normalizing keeps lower-cased letters and digits only, so "PK10-MEZN 01" and
            // "pk10mezn01" are the same account.
            accountKeys.push_back(normalizeHeader(current.row(now.rows[i]).cellText(inputs.bankKey)));
        }
    }

    for (std::size_t i = 0; i < now.ids.size(); ++i) {
        // A new employee has no earlier pay or account to compare with, but still takes part in
        // the shared-account check below.
        if (!previousOf[i]) continue;
        const std::size_t previousRow = before.rows[*previousOf[i]];
        const std::size_t currentRow = now.rows[i];
        const double was = grossOf(previous, previousRow, inputs.grossKey);
        const double is = grossOf(current, currentRow, inputs.grossKey);
        // An empty result means there is no pay change to report.
        if (const std::optional<PayChange> change = payChange(was, is, inputs.threshold)) {
            changes.record(FindingKind::payChange, currentLabels[i], change->text, formatAmount(was), formatAmount(is),
                           change->severity);
        }
        if (checkBanks) {
            const std::string_view previousAccount = previous.row(previousRow).cellText(inputs.bankKey);
            const std::string_view currentAccount = current.row(currentRow).cellText(inputs.bankKey);
            // The normalized keys decide, while the finding shows the cells as written. A change
            // from empty to "-" is no finding, since both normalize to an empty key.
            if (normalizeHeader(previousAccount) != accountKeys[i]) {
                changes.record(FindingKind::bankChanged, currentLabels[i], {"Bank account changed", {}},
                               std::string(previousAccount), std::string(currentAccount), Severity::high);
            }
        }
    }

    if (checkBanks) {
        // Short keys are placeholders ("n/a", "-", empty) and never group.
        constexpr std::size_t shortestAccountKey = 6;
        // The keys are views into the strings of accountKeys, which must not grow or change while
        // this map is in use.
        std::unordered_map<std::string_view, std::size_t> groupByKey;
        std::vector<std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < now.ids.size(); ++i) {
            if (accountKeys[i].size() < shortestAccountKey) continue;
            // The number of groups so far becomes the index of the group that is added next for a
            // new key.
            const auto [found, inserted] = groupByKey.try_emplace(accountKeys[i], groups.size());
            if (inserted) groups.emplace_back();
            groups[found->second].push_back(i);
        }
        // Going through the vector gives the groups in order of first appearance; the hash map's
        // own order is unspecified.
        for (const std::vector<std::size_t>& group : groups) {
            if (group.size() < 2) continue;
            // Each member gets a finding of its own that names the others, so two employees on one
            // account give two findings.
            for (const std::size_t member : group) {
                changes.record(FindingKind::sharedAccount, currentLabels[member],
                               sharedWithText(currentLabels, group, member), "",
                               std::string(current.row(now.rows[member]).cellText(inputs.bankKey)), Severity::high);
            }
        }
    }

    // The move gives up the list, so nothing can be recorded after this. The first argument counts
    // distinct IDs, not rows.
    ResultRecord result =
        std::move(changes).finish(now.ids.size(), previousTotal, currentTotal, inputs.thresholdPercent);
    if (!checkBanks) result.notices.push_back(bankNotCheckedNotice());
    for (const auto& [slot, table] : {std::pair<std::string, const Table*>{"prev", &previous}, {"cur", &current}}) {
        std::vector<std::size_t> unreadable;
        for (std::size_t r = 0; r < table->rowCount(); ++r) {
            // Looks at each row, also at one whose ID is repeated further down.
            if (!parseAmount(table->row(r).cellText(inputs.grossKey))) unreadable.push_back(r);
        }
        if (unreadable.empty()) continue;
        const std::size_t count = unreadable.size();
        // The full count is taken before the cut. The minimum keeps resize from growing a short
        // list, which would add zeros that read as row 0.
        unreadable.resize(std::min(count, kNamedUnreadableRows));
        result.notices.push_back(unreadableGrossNotice(slot, count, unreadable));
    }
    return result;
}

}  // namespace tallyvane::reference
