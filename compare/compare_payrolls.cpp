// The payroll comparison: indexes both payrolls by employee ID and records what changed
// between them, in one linear pass over each table.
#include "compare/compare_payrolls.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compare/account_groups.h"
#include "compare/account_key.h"
#include "compare/amounts.h"
#include "compare/change_list.h"
#include "compare/check_notices.h"
#include "compare/comparison_inputs.h"
#include "compare/employee_index.h"
#include "compare/run_list.h"
#include "core/analysis_error.h"
#include "import/white_space.h"
#include "shell/translatable.h"

namespace tallyvane {
namespace {

// A chosen column, resolved once to its position; a table without the key reads empty cells.
class Column {
public:
    Column(const Table& table, const std::string& key) {
        if (!key.empty()) position_ = table.columnOf(key);
    }
    [[nodiscard]] std::string_view cellOf(const TableRow& row) const {
        return position_ ? row.cell(*position_) : std::string_view();
    }

private:
    std::optional<std::size_t> position_;
};

// Gross pay stays below 10^21 (no payroll reaches it) and, when not 0, at or above 10^-21.
// Within these bounds every total, difference and percentage the comparison shows is finite:
// totals stay far below the largest double, and every amount, hence every total, is a
// multiple of 2^-122, so no change is divided by a number small enough to overflow.
constexpr double kGrossLimit = 1e21;
constexpr double kSmallestGross = 1e-21;

[[nodiscard]] bool grossInRange(double gross) {
    const double size = std::fabs(gross);
    return size == 0 || (size >= kSmallestGross && size < kGrossLimit);
}

// Every row's gross pay, 0 where the cell does not read as an amount, and their sum over all
// rows, repeated and empty IDs included.
struct Grosses {
    RunList<double> byRow;
    double total = 0;
    std::size_t unreadable = 0;                // cells that did not read as an amount
    std::vector<std::size_t> firstUnreadable;  // the first of their rows

    // An amount out of range refuses the payroll (AnalysisError), naming it by `description`,
    // its file and the row.
    Grosses(const Table& table, const Column& grossColumn, std::string_view description) {
        reserveRunList(byRow, table.rowCount());
        for (std::size_t r = 0; r < table.rowCount(); ++r) {
            const std::optional<double> amount = parseAmount(grossColumn.cellOf(table.row(r)));
            if (!amount) {
                if (firstUnreadable.size() < kNamedUnreadableRows) firstUnreadable.push_back(r);
                ++unreadable;
            }
            const double gross = amount.value_or(0);
            if (!grossInRange(gross)) {
                throw AnalysisError("The gross pay in data row " + std::to_string(r + 1) + " of the " +
                                    std::string(description) + " (" + table.sourceName() +
                                    ") is out of range. Check the amount in that row.");
            }
            byRow.push_back(gross);
            total += gross;
        }
    }
};

// A row's employee ID: its ID cell trimmed.
std::string_view idOf(const Table& table, const Column& idColumn, std::size_t row) {
    return trimWhiteSpace(idColumn.cellOf(table.row(row)));
}

constexpr std::uint32_t kNoRow = 0xFFFFFFFF;

// Who is on which payroll.
struct Matched {
    EmployeeIndex now;                     // this period's employees by ID
    RunList<std::uint32_t> previousRowOf;  // for each of them, their latest row last period, or kNoRow
    RunList<std::uint32_t> departedRows;   // last period's rows whose ID is not on the payroll now
    EmployeeIndex departed;                // their IDs in the order they first appear; rows index departedRows
};

// Indexes this period's IDs and looks last period's rows up in the index, in file order.
Matched matchEmployees(const Table& previous, const Column& previousId, const Table& current, const Column& currentId) {
    EmployeeIndex now(current.rowCount(), [&](std::size_t row) { return idOf(current, currentId, row); });
    RunList<std::uint32_t> previousRowOf;
    reserveRunList(previousRowOf, now.size());
    previousRowOf.assign(now.size(), kNoRow);
    RunList<std::uint32_t> departedRows;
    now.findEach(
        previous.rowCount(), [&](std::size_t row) { return idOf(previous, previousId, row); },
        [&](std::size_t row, std::size_t position) {
            if (position == EmployeeIndex::absent) {
                departedRows.push_back(static_cast<std::uint32_t>(row));
            } else {
                previousRowOf[position] = static_cast<std::uint32_t>(row);
            }
        });
    EmployeeIndex departed(departedRows.size(),
                           [&](std::size_t k) { return idOf(previous, previousId, departedRows[k]); });
    return Matched{std::move(now), std::move(previousRowOf), std::move(departedRows), std::move(departed)};
}

// A change of one employee, before its texts are written.
struct Change {
    enum class Kind : std::uint8_t { hired, departed, pay, bank };
    Kind kind;
    Severity severity;
    std::uint32_t who;  // the employee's position in this period's index, or in the departed's
};

// "Bank account shared with " and the labels of the group's other members, in group order,
// joined with ", ". Past 20 others only the first 20 are named, then " and <n> more": a
// placeholder account carried by thousands of employees would otherwise give each of them a
// text naming all the others, and the texts together would grow with the square of the group.
TemplatedText sharedWithText(const std::vector<std::string>& groupLabels, std::size_t self) {
    constexpr std::size_t mostNamed = 20;
    const std::size_t others = groupLabels.size() - 1;
    std::string names;
    std::size_t named = 0;
    for (std::size_t k = 0; k < groupLabels.size() && named < mostNamed; ++k) {
        if (k == self) continue;
        if (named > 0) names += ", ";
        names += groupLabels[k];
        ++named;
    }
    // The names come last: a name that reads like a placeholder stays as it is.
    if (others > named) {
        return TemplatedText{translatable("Bank account shared with {names} and {count} more"),
                             {{"count", std::to_string(others - named)}, {"names", std::move(names)}}};
    }
    return TemplatedText{translatable("Bank account shared with {names}"), {{"names", std::move(names)}}};
}

}  // namespace

ResultRecord comparePayrolls(const TableMap& tables, const ValueMap& values) {
    const ComparisonInputs inputs = readComparisonInputs(tables, values);
    const Table& previous = inputs.previous;
    const Table& current = inputs.current;
    const bool checkBanks = !inputs.bankKey.empty();

    const Column previousId(previous, inputs.idKey), currentId(current, inputs.idKey);
    const Column previousGross(previous, inputs.grossKey), currentGross(current, inputs.grossKey);
    const Column previousBank(previous, inputs.bankKey), currentBank(current, inputs.bankKey);
    const Column previousName(previous, inputs.nameKey), currentName(current, inputs.nameKey);

    const Grosses previousGrosses(previous, previousGross, "previous payroll");
    const Grosses currentGrosses(current, currentGross, "current payroll");

    const Matched matched = matchEmployees(previous, previousId, current, currentId);
    const EmployeeIndex& now = matched.now;
    const EmployeeIndex& departed = matched.departed;
    const RunList<std::uint32_t>& previousRowOf = matched.previousRowOf;
    const RunList<std::uint32_t>& departedRows = matched.departedRows;

    // Labels are built only for the employees that get a finding.
    const auto labelOf = [&](std::string_view id, const Table& table, const Column& name, std::size_t row) {
        std::string label(id);
        if (!inputs.nameKey.empty()) {
            label += ' ';
            label += name.cellOf(table.row(row));
        }
        return label;
    };
    const auto currentLabel = [&](std::size_t position) {
        return labelOf(now.id(position), current, currentName, now.row(position));
    };
    const auto currentBankCell = [&](std::size_t position) {
        return currentBank.cellOf(current.row(now.row(position)));
    };

    const auto previousAccountOf = [&](std::size_t position) {
        return previousBank.cellOf(previous.row(previousRowOf[position]));
    };

    // What changed is decided first and written out after, so that the result's lists are made
    // once, at their size. Shared accounts come last.
    RunList<Change> changed;
    SeverityCounts counts{};
    const auto note = [&](Change::Kind kind, Severity severity, std::size_t who) {
        changed.push_back(Change{kind, severity, static_cast<std::uint32_t>(who)});
        ++counts[static_cast<std::size_t>(severity)];
    };
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (previousRowOf[i] == kNoRow) note(Change::Kind::hired, Severity::medium, i);
    }
    for (std::size_t k = 0; k < departed.size(); ++k) note(Change::Kind::departed, Severity::low, k);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (previousRowOf[i] == kNoRow) continue;
        const double was = previousGrosses.byRow[previousRowOf[i]];
        const double is = currentGrosses.byRow[now.row(i)];
        if (const std::optional<Severity> severity = payChangeSeverity(was, is, inputs.threshold)) {
            note(Change::Kind::pay, *severity, i);
        }
        if (checkBanks && !sameAccountKey(previousAccountOf(i), currentBankCell(i))) {
            note(Change::Kind::bank, Severity::high, i);
        }
    }
    // Short keys are placeholders ("n/a", "-", empty) and never group.
    constexpr std::size_t shortestAccountKey = 6;
    const std::vector<std::vector<std::size_t>> sharedGroups =
        checkBanks ? sharedAccountGroups(now.size(), currentBankCell, shortestAccountKey)
                   : std::vector<std::vector<std::size_t>>();
    for (const std::vector<std::size_t>& group : sharedGroups)
        counts[static_cast<std::size_t>(Severity::high)] += group.size();

    ChangeList changes(counts);
    for (const Change& change : changed) {
        const std::size_t i = change.who;
        switch (change.kind) {
            case Change::Kind::hired:
                changes.record(FindingKind::newEmployee, currentLabel(i),
                               TemplatedText{translatable("New on payroll"), {}}, "",
                               formatAmount(currentGrosses.byRow[now.row(i)]), change.severity);
                break;
            case Change::Kind::departed: {
                const std::size_t row = departedRows[departed.row(i)];
                changes.record(FindingKind::departed, labelOf(departed.id(i), previous, previousName, row),
                               TemplatedText{translatable("No longer on payroll"), {}},
                               formatAmount(previousGrosses.byRow[row]), "", change.severity);
                break;
            }
            case Change::Kind::pay: {
                const double was = previousGrosses.byRow[previousRowOf[i]];
                const double is = currentGrosses.byRow[now.row(i)];
                changes.record(FindingKind::payChange, currentLabel(i),
                               payChange(was, is, inputs.threshold).value().text, formatAmount(was), formatAmount(is),
                               change.severity);
                break;
            }
            case Change::Kind::bank:
                changes.record(FindingKind::bankChanged, currentLabel(i),
                               TemplatedText{translatable("Bank account changed"), {}},
                               std::string(previousAccountOf(i)), std::string(currentBankCell(i)), change.severity);
                break;
        }
    }
    for (const std::vector<std::size_t>& group : sharedGroups) {
        std::vector<std::string> groupLabels;
        groupLabels.reserve(group.size());
        for (const std::size_t member : group) groupLabels.push_back(currentLabel(member));
        for (std::size_t k = 0; k < group.size(); ++k) {
            changes.record(FindingKind::sharedAccount, groupLabels[k], sharedWithText(groupLabels, k), "",
                           std::string(currentBankCell(group[k])), Severity::high);
        }
    }

    ResultRecord result =
        std::move(changes).finish(now.size(), previousGrosses.total, currentGrosses.total, inputs.thresholdPercent);
    if (!checkBanks) result.notices.push_back(bankNotCheckedNotice());
    if (previousGrosses.unreadable > 0) {
        result.notices.push_back(unreadableGrossNotice("prev", previousGrosses.unreadable,
                                                       previousGrosses.firstUnreadable));
    }
    if (currentGrosses.unreadable > 0) {
        result.notices.push_back(unreadableGrossNotice("cur", currentGrosses.unreadable,
                                                       currentGrosses.firstUnreadable));
    }
    return result;
}

}  // namespace tallyvane
