// A plain reading of the comparison rules, with one hash map per lookup and every key
// built as text: slow, and easy to check by eye. The tests compare the engine against it.
#include "reference_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compare/amounts.h"
#include "core/analysis_error.h"
#include "core/columns.h"
#include "import/white_space.h"

namespace tallyvane::reference {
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

// One payroll's employees by ID, in the order their IDs first appear; a repeated ID takes
// the later row's cells.
struct EmployeeIndex {
    std::vector<std::string_view> ids;
    std::vector<std::size_t> rows;
    std::unordered_map<std::string_view, std::size_t> positionById;

    [[nodiscard]] std::optional<std::size_t> find(std::string_view id) const {
        const auto found = positionById.find(id);
        if (found == positionById.end()) return std::nullopt;
        return found->second;
    }
};

EmployeeIndex indexById(const Table& table, const Column& idColumn) {
    EmployeeIndex index;
    const std::size_t rowCount = table.rowCount();
    index.positionById.reserve(rowCount);
    for (std::size_t r = 0; r < rowCount; ++r) {
        const std::string_view id = trimWhiteSpace(idColumn.cellOf(table.row(r)));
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

double grossOf(const Table& table, std::size_t row, const Column& grossColumn) {
    return parseAmount(grossColumn.cellOf(table.row(row))).value_or(0);
}

double totalGross(const Table& table, const Column& grossColumn) {
    double total = 0;
    for (std::size_t r = 0; r < table.rowCount(); ++r) total += grossOf(table, r, grossColumn);
    return total;
}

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

// "Bank account shared with " and the labels of the group's members other than `skipped`, in
// group order: all of them up to 20, else the first 20 and how many more.
std::string sharedWithText(const std::vector<std::string>& labels, const std::vector<std::size_t>& members,
                           std::size_t skipped) {
    constexpr std::size_t listed = 20;
    std::vector<std::size_t> others;
    for (const std::size_t member : members) {
        if (member != skipped) others.push_back(member);
    }
    std::string text = "Bank account shared with ";
    for (std::size_t i = 0; i < others.size() && i < listed; ++i) {
        if (i > 0) text += ", ";
        text += labels[others[i]];
    }
    if (others.size() > listed) text += " and " + std::to_string(others.size() - listed) + " more";
    return text;
}

}  // namespace

ResultRecord compareByReference(const TableMap& tables, const ValueMap& values) {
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

    const EmployeeIndex before = indexById(previous, previousId);
    const EmployeeIndex now = indexById(current, currentId);
    const double previousTotal = totalGross(previous, previousGross);
    const double currentTotal = totalGross(current, currentGross);

    const auto labelOf = [&](std::string_view id, const Table& table, std::size_t row, const Column& name) {
        std::string label(id);
        if (!nameKey.empty()) {
            label += ' ';
            label += name.cellOf(table.row(row));
        }
        return label;
    };
    std::vector<std::string> currentLabels;
    currentLabels.reserve(now.ids.size());
    for (std::size_t i = 0; i < now.ids.size(); ++i) {
        currentLabels.push_back(labelOf(now.ids[i], current, now.rows[i], currentName));
    }

    Recorder recorder;
    std::vector<std::optional<std::size_t>> previousOf(now.ids.size());
    std::vector<bool> stayed(before.ids.size(), false);
    for (std::size_t i = 0; i < now.ids.size(); ++i) {
        previousOf[i] = before.find(now.ids[i]);
        if (previousOf[i]) {
            stayed[*previousOf[i]] = true;
            continue;
        }
        recorder.record(currentLabels[i], "New on payroll", "",
                        formatAmount(grossOf(current, now.rows[i], currentGross)), Severity::medium);
    }

    for (std::size_t i = 0; i < before.ids.size(); ++i) {
        if (stayed[i]) continue;
        recorder.record(labelOf(before.ids[i], previous, before.rows[i], previousName), "No longer on payroll",
                        formatAmount(grossOf(previous, before.rows[i], previousGross)), "", Severity::low);
    }

    std::vector<std::string> accountKeys;
    if (checkBanks) {
        accountKeys.reserve(now.ids.size());
        for (std::size_t i = 0; i < now.ids.size(); ++i) {
            accountKeys.push_back(normalizeHeader(currentBank.cellOf(current.row(now.rows[i]))));
        }
    }

    for (std::size_t i = 0; i < now.ids.size(); ++i) {
        if (!previousOf[i]) continue;
        const std::size_t previousRow = before.rows[*previousOf[i]];
        const std::size_t currentRow = now.rows[i];
        const double was = grossOf(previous, previousRow, previousGross);
        const double is = grossOf(current, currentRow, currentGross);
        if (was != 0) {
            // Measured against the magnitude, so a rise from a negative gross reads as a rise.
            const double change = (is - was) / std::fabs(was);
            if (std::fabs(change) > threshold) {
                const std::string direction = is > was ? "up" : "down";
                recorder.record(currentLabels[i], "Gross pay " + direction + " " + formatPercent(change, 1),
                                formatAmount(was), formatAmount(is),
                                change > 2 * threshold ? Severity::high : Severity::medium);
            }
        }
        if (checkBanks) {
            const std::string_view previousAccount = previousBank.cellOf(previous.row(previousRow));
            const std::string_view currentAccount = currentBank.cellOf(current.row(currentRow));
            if (normalizeHeader(previousAccount) != accountKeys[i]) {
                recorder.record(currentLabels[i], "Bank account changed", std::string(previousAccount),
                                std::string(currentAccount), Severity::high);
            }
        }
    }

    if (checkBanks) {
        // Short keys are placeholders ("n/a", "-", empty) and never group.
        constexpr std::size_t shortestAccountKey = 6;
        std::unordered_map<std::string_view, std::size_t> groupByKey;
        std::vector<std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < now.ids.size(); ++i) {
            if (accountKeys[i].size() < shortestAccountKey) continue;
            const auto [found, inserted] = groupByKey.try_emplace(accountKeys[i], groups.size());
            if (inserted) groups.emplace_back();
            groups[found->second].push_back(i);
        }
        for (const std::vector<std::size_t>& group : groups) {
            if (group.size() < 2) continue;
            for (const std::size_t member : group) {
                recorder.record(currentLabels[member],
                                sharedWithText(currentLabels, group, member), "",
                                std::string(currentBank.cellOf(current.row(now.rows[member]))), Severity::high);
            }
        }
    }

    ResultRecord result;
    const std::size_t changes = recorder.rowCount();
    const std::size_t high = recorder.highCount();
    result.metrics = {
        Metric{"Employees now", std::to_string(now.ids.size()), Tone::neutral},
        Metric{"Gross change",
               previousTotal == 0 ? "-" : formatPercent((currentTotal - previousTotal) / previousTotal, 1),
               Tone::neutral},
        Metric{"Changes to review", std::to_string(changes), changes > 0 ? Tone::warn : Tone::good},
        Metric{"High risk", std::to_string(high), high == 0 ? Tone::good : Tone::bad},
    };
    result.summary = "Gross payroll went from " + formatAmount(previousTotal) + " to " + formatAmount(currentTotal) +
                     ". " + std::to_string(changes) +
                     " changes need a look: new and departed employees, pay changes over " +
                     formatPercent(threshold, 0) +
                     ", changed bank accounts and bank accounts shared by two people (a classic ghost-employee "
                     "sign).";
    std::move(recorder).finish(result);
    return result;
}

}  // namespace tallyvane::reference
