// The payroll comparison: indexes both payrolls by employee ID and records what changed
// between them, in one linear pass over each table.
#include "compare/compare_payrolls.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compare/account_groups.h"
#include "compare/account_key.h"
#include "compare/amounts.h"
#include "compare/change_list.h"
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

// Every row's gross pay, 0 where the cell does not read as an amount. An amount out of range
// refuses the payroll (AnalysisError), naming it by `description`, its file and the row.
RunList<double> grossOfEveryRow(const Table& table, const Column& grossColumn, std::string_view description) {
    RunList<double> grosses;
    reserveRunList(grosses, table.rowCount());
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        const double gross = parseAmount(grossColumn.cellOf(table.row(r))).value_or(0);
        if (!grossInRange(gross)) {
            throw AnalysisError("The gross pay in data row " + std::to_string(r + 1) + " of the " +
                                std::string(description) + " (" + table.sourceName() +
                                ") is out of range. Check the amount in that row.");
        }
        grosses.push_back(gross);
    }
    return grosses;
}

// One payroll, read once: its employees by ID, every row's gross pay and their sum over all
// rows, repeated and empty IDs included.
struct Payroll {
    EmployeeIndex employees;
    RunList<double> grossByRow;
    double total = 0;

    Payroll(const Table& table, const Column& idColumn, const Column& grossColumn, std::string_view description)
        : employees(table.rowCount(),
                    [&](std::size_t row) { return trimWhiteSpace(idColumn.cellOf(table.row(row))); }),
          grossByRow(grossOfEveryRow(table, grossColumn, description)) {
        for (const double gross : grossByRow) total += gross;
    }

    // The gross pay of the employee at an index position (its later row's, for a repeated ID).
    [[nodiscard]] double grossOf(std::size_t position) const { return grossByRow[employees.row(position)]; }
};

// "Bank account shared with " and the labels of the group's other members, in group order,
// joined with ", ". Past 20 others only the first 20 are named, then " and <n> more": a
// placeholder account carried by thousands of employees would otherwise give each of them a
// text naming all the others, and the texts together would grow with the square of the group.
std::string sharedWithText(const std::vector<std::string>& groupLabels, std::size_t self) {
    constexpr std::size_t mostNamed = 20;
    const std::size_t others = groupLabels.size() - 1;
    std::string text = "Bank account shared with ";
    std::size_t named = 0;
    for (std::size_t k = 0; k < groupLabels.size() && named < mostNamed; ++k) {
        if (k == self) continue;
        if (named > 0) text += ", ";
        text += groupLabels[k];
        ++named;
    }
    if (others > named) text += " and " + std::to_string(others - named) + " more";
    return text;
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

    const Payroll before(previous, previousId, previousGross, "previous payroll");
    const Payroll now(current, currentId, currentGross, "current payroll");

    // Labels are built only for the employees that get a finding.
    const auto labelOf = [&](const Payroll& payroll, const Table& table, const Column& name, std::size_t position) {
        std::string label(payroll.employees.id(position));
        if (!inputs.nameKey.empty()) {
            label += ' ';
            label += name.cellOf(table.row(payroll.employees.row(position)));
        }
        return label;
    };
    const auto currentLabel = [&](std::size_t position) { return labelOf(now, current, currentName, position); };
    const auto currentBankCell = [&](std::size_t position) {
        return currentBank.cellOf(current.row(now.employees.row(position)));
    };

    ChangeList changes;
    const RunList<std::size_t> previousOf = before.employees.positionsOf<LargeAllocator<std::size_t>>(now.employees);
    std::vector<bool> stayed(before.employees.size(), false);
    for (std::size_t i = 0; i < now.employees.size(); ++i) {
        if (previousOf[i] != EmployeeIndex::absent) {
            stayed[previousOf[i]] = true;
            continue;
        }
        changes.record(currentLabel(i), translatable("New on payroll"), "", formatAmount(now.grossOf(i)),
                       Severity::medium);
    }

    for (std::size_t i = 0; i < before.employees.size(); ++i) {
        if (stayed[i]) continue;
        changes.record(labelOf(before, previous, previousName, i), translatable("No longer on payroll"),
                       formatAmount(before.grossOf(i)), "", Severity::low);
    }

    for (std::size_t i = 0; i < now.employees.size(); ++i) {
        if (previousOf[i] == EmployeeIndex::absent) continue;
        const double was = before.grossOf(previousOf[i]);
        const double is = now.grossOf(i);
        if (std::optional<PayChange> change = payChange(was, is, inputs.threshold)) {
            changes.record(currentLabel(i), std::move(change->text), formatAmount(was), formatAmount(is),
                           change->severity);
        }
        if (checkBanks) {
            const std::string_view previousAccount =
                previousBank.cellOf(previous.row(before.employees.row(previousOf[i])));
            const std::string_view currentAccount = currentBankCell(i);
            if (!sameAccountKey(previousAccount, currentAccount)) {
                changes.record(currentLabel(i), translatable("Bank account changed"),
                               std::string(previousAccount), std::string(currentAccount), Severity::high);
            }
        }
    }

    if (checkBanks) {
        // Short keys are placeholders ("n/a", "-", empty) and never group.
        constexpr std::size_t shortestAccountKey = 6;
        for (const std::vector<std::size_t>& group :
             sharedAccountGroups(now.employees.size(), currentBankCell, shortestAccountKey)) {
            std::vector<std::string> groupLabels;
            groupLabels.reserve(group.size());
            for (const std::size_t member : group) groupLabels.push_back(currentLabel(member));
            for (std::size_t k = 0; k < group.size(); ++k) {
                changes.record(groupLabels[k], sharedWithText(groupLabels, k), "",
                               std::string(currentBankCell(group[k])), Severity::high);
            }
        }
    }

    return std::move(changes).finish(now.employees.size(), before.total, now.total, inputs.threshold);
}

}  // namespace tallyvane
