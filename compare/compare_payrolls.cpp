// The payroll comparison: indexes both payrolls by employee ID and records what changed
// between them, in one linear pass over each table.
#include "compare/compare_payrolls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compare/account_groups.h"
#include "compare/account_key.h"
#include "compare/amounts.h"
#include "compare/employee_index.h"
#include "compare/run_list.h"
#include "core/analysis_error.h"
#include "core/columns.h"
#include "import/white_space.h"

namespace tallyvane {
namespace {

constexpr std::string_view arrow = " \xE2\x86\x92 ";  // " → "

std::string valueOf(const ValueMap& values, const std::string& fieldId) {
    const auto found = values.find(fieldId);
    return found == values.end() ? std::string() : found->second;
}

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

// Every row's gross pay, 0 where the cell does not read as an amount.
RunList<double> grossOfEveryRow(const Table& table, const Column& grossColumn) {
    RunList<double> grosses;
    reserveRunList(grosses, table.rowCount());
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        grosses.push_back(parseAmount(grossColumn.cellOf(table.row(r))).value_or(0));
    }
    return grosses;
}

// One payroll, read once: its employees by ID, every row's gross pay and their sum over all
// rows, repeated and empty IDs included.
struct Payroll {
    EmployeeIndex employees;
    RunList<double> grossByRow;
    double total = 0;

    Payroll(const Table& table, const Column& idColumn, const Column& grossColumn)
        : employees(table.rowCount(),
                    [&](std::size_t row) { return trimWhiteSpace(idColumn.cellOf(table.row(row))); }),
          grossByRow(grossOfEveryRow(table, grossColumn)) {
        for (const double gross : grossByRow) total += gross;
    }

    // The gross pay of the employee at an index position (its later row's, for a repeated ID).
    [[nodiscard]] double grossOf(std::size_t position) const { return grossByRow[employees.row(position)]; }
};

// Collects findings and the result table's rows, in recording order.
class Recorder {
public:
    void record(const std::string& label, std::string text, std::string before, std::string after,
                Severity severity) {
        Finding finding;
        finding.severity = severity;
        finding.title = label + ": " + text;
        finding.detail = before.empty() ? after : before + std::string(arrow) + after;
        rows_.push_back({label, std::move(text), std::move(before), std::move(after)});
        rowSeverities_.push_back(severity);
        findings_.push_back(std::move(finding));
    }

    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }
    [[nodiscard]] std::size_t highCount() const {
        return static_cast<std::size_t>(std::count(rowSeverities_.begin(), rowSeverities_.end(), Severity::high));
    }

    // The findings by severity rank, the table in recording order.
    void finish(ResultRecord& result) && {
        std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
            return static_cast<int>(a.severity) < static_cast<int>(b.severity);
        });
        result.findings = std::move(findings_);
        ResultTable table;
        table.title = "Changes";
        table.columns = {"Employee", "Change", "Before", "After"};
        table.rows = std::move(rows_);
        table.rowSeverities = std::move(rowSeverities_);
        result.tables.push_back(std::move(table));
    }

private:
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::optional<Severity>> rowSeverities_;
    std::vector<Finding> findings_;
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
    const Table& previous = requireTable(tables, "prev", "previous payroll");
    const Table& current = requireTable(tables, "cur", "current payroll");
    const std::string idKey = requireColumn(values, "id", "employee ID");
    const std::string grossKey = requireColumn(values, "gross", "gross pay");
    const std::string bankKey = valueOf(values, "bank");
    const std::string nameKey = valueOf(values, "name");
    const double threshold = readChangeThreshold(values) / 100;

    for (const std::string* key : {&idKey, &grossKey, &bankKey}) {
        if (key->empty()) continue;
        if (!current.hasKey(*key)) {
            throw AnalysisError("The current payroll has no \"" + *key +
                                "\" column. Use the same column names in both files.");
        }
    }
    const bool checkBanks = !bankKey.empty();

    const Column previousId(previous, idKey), currentId(current, idKey);
    const Column previousGross(previous, grossKey), currentGross(current, grossKey);
    const Column previousBank(previous, bankKey), currentBank(current, bankKey);
    const Column previousName(previous, nameKey), currentName(current, nameKey);

    const Payroll before(previous, previousId, previousGross);
    const Payroll now(current, currentId, currentGross);

    // Labels are built only for the employees that get a finding.
    const auto labelOf = [&](const Payroll& payroll, const Table& table, const Column& name, std::size_t position) {
        std::string label(payroll.employees.id(position));
        if (!nameKey.empty()) {
            label += ' ';
            label += name.cellOf(table.row(payroll.employees.row(position)));
        }
        return label;
    };
    const auto currentLabel = [&](std::size_t position) { return labelOf(now, current, currentName, position); };
    const auto currentBankCell = [&](std::size_t position) {
        return currentBank.cellOf(current.row(now.employees.row(position)));
    };

    Recorder recorder;
    const RunList<std::size_t> previousOf = before.employees.positionsOf<LargeAllocator<std::size_t>>(now.employees);
    std::vector<bool> stayed(before.employees.size(), false);
    for (std::size_t i = 0; i < now.employees.size(); ++i) {
        if (previousOf[i] != EmployeeIndex::absent) {
            stayed[previousOf[i]] = true;
            continue;
        }
        recorder.record(currentLabel(i), "New on payroll", "", formatAmount(now.grossOf(i)), Severity::medium);
    }

    for (std::size_t i = 0; i < before.employees.size(); ++i) {
        if (stayed[i]) continue;
        recorder.record(labelOf(before, previous, previousName, i), "No longer on payroll",
                        formatAmount(before.grossOf(i)), "", Severity::low);
    }

    for (std::size_t i = 0; i < now.employees.size(); ++i) {
        if (previousOf[i] == EmployeeIndex::absent) continue;
        const double was = before.grossOf(previousOf[i]);
        const double is = now.grossOf(i);
        if (was != 0) {
            // Measured against the magnitude, so a rise from a negative gross reads as a rise.
            const double change = (is - was) / std::fabs(was);
            if (std::fabs(change) > threshold) {
                const std::string direction = is > was ? "up" : "down";
                recorder.record(currentLabel(i), "Gross pay " + direction + " " + formatPercent(change, 1),
                                formatAmount(was), formatAmount(is),
                                change > 2 * threshold ? Severity::high : Severity::medium);
            }
        }
        if (checkBanks) {
            const std::string_view previousAccount =
                previousBank.cellOf(previous.row(before.employees.row(previousOf[i])));
            const std::string_view currentAccount = currentBankCell(i);
            if (!sameAccountKey(previousAccount, currentAccount)) {
                recorder.record(currentLabel(i), "Bank account changed", std::string(previousAccount),
                                std::string(currentAccount), Severity::high);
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
                recorder.record(groupLabels[k], sharedWithText(groupLabels, k), "",
                                std::string(currentBankCell(group[k])), Severity::high);
            }
        }
    }

    ResultRecord result;
    const std::size_t changes = recorder.rowCount();
    const std::size_t high = recorder.highCount();
    result.metrics = {
        Metric{"Employees now", std::to_string(now.employees.size()), Tone::neutral},
        Metric{"Gross change",
               before.total == 0 ? "-" : formatPercent((now.total - before.total) / before.total, 1),
               Tone::neutral},
        Metric{"Changes to review", std::to_string(changes), changes > 0 ? Tone::warn : Tone::good},
        Metric{"High risk", std::to_string(high), high == 0 ? Tone::good : Tone::bad},
    };
    result.summary = "Gross payroll went from " + formatAmount(before.total) + " to " + formatAmount(now.total) +
                     ". " + std::to_string(changes) +
                     " changes need a look: new and departed employees, pay changes over " +
                     formatPercent(threshold, 0) +
                     ", changed bank accounts and bank accounts shared by two people (a classic ghost-employee "
                     "sign).";
    std::move(recorder).finish(result);
    return result;
}

}  // namespace tallyvane
