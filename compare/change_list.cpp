/*
 * Decides whether a pay change is worth flagging, and gathers recorded changes into one result
 * record. Each recorded change becomes a finding and a table row built from the same texts. Rows
 * keep recording order while findings end up by severity rank, either placed directly into slots
 * worked out from counts given up front or sorted at the end; whether nextFinding_ holds a value
 * selects the way. Finishing moves the collected lists into the result, so it comes once, after
 * the last change.
 */
#include "compare/change_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "compare/amounts.h"
#include "shell/translatable.h"

namespace tallyvane {
namespace {

constexpr std::string_view arrow = " \xE2\x86\x92 ";  // " → "

// The enumerator's value is both the index into SeverityCounts and the sort key, so reordering
// Severity reorders the findings.
std::size_t rankOf(Severity severity) { return static_cast<std::size_t>(severity); }

// "10" of "10%", as formatPercent writes it.
std::string withoutPercentSign(std::string percent) {
    if (percent.ends_with('%')) percent.pop_back();
    return percent;
}

}  // namespace

std::optional<Severity> payChangeSeverity(double was, double is, double threshold) {
    if (was == 0) return std::nullopt;
    const double change = (is - was) / std::fabs(was);
    // Written as a negated ">" so that a NaN change is not flagged either. A change equal to the
    // threshold does not pass: 100 to 110 at 0.1 gives none.
    if (!(std::fabs(change) > threshold)) return std::nullopt;
    return change > 2 * threshold ? Severity::high : Severity::medium;
}

std::optional<PayChange> payChange(double was, double is, double threshold) {
    const std::optional<Severity> severity = payChangeSeverity(was, is, threshold);
    if (!severity) return std::nullopt;
    // The direction says which way, so the number is the size of the change: a fall by a
    // quarter reads "Gross pay down 25.0%". An unchanged pay is never flagged, as the threshold
    // is never negative.
    const char* key = is > was ? translatable("Gross pay up {n}%") : translatable("Gross pay down {n}%");
    // The template carries its own "%", so the formatted one is cut off: 200 to 250 is 50 / 200,
    // "25.0%", then "25.0".
    std::string number = withoutPercentSign(formatPercent(std::fabs(is - was) / std::fabs(was), 1));
    return PayChange{TemplatedText{key, {{"n", std::move(number)}}}, *severity};
}

// Running totals give each rank its own stretch of findings_: counts {2, 0, 3, 1} start at {0, 2,
// 2, 5} and end at {2, 2, 5, 6}.
ChangeList::ChangeList(const SeverityCounts& expected) : nextFinding_(SeverityCounts{}) {
    std::size_t total = 0;
    for (std::size_t rank = 0; rank < expected.size(); ++rank) {
        (*nextFinding_)[rank] = total;
        total += expected[rank];
        findingsEnd_[rank] = total;
    }
    rows_.reserve(total);
    rowSeverities_.reserve(total);
    // Resized, not just reserved, because findings are assigned by index in whatever order the
    // severities come.
    findings_.resize(total);
}

void ChangeList::record(FindingKind kind, std::string label, TemplatedText text, std::string before, std::string after,
                        Severity severity) {
    std::string detail = before.empty() ? after : before + std::string(arrow) + after;
    Finding finding = labelledFinding(severity, label, std::move(text), std::move(detail));
    finding.kind = kind;
    std::vector<std::string>& row = rows_.emplace_back();
    row.reserve(4);
    // The Change cell is the change in English, which the title already holds after "<label>: ".
    std::string change = finding.title.substr(label.size() + 2);
    // The label may be moved only now: its length was needed to cut the title.
    row.push_back(std::move(label));
    row.push_back(std::move(change));
    row.push_back(std::move(before));
    row.push_back(std::move(after));
    rowSeverities_.push_back(severity);
    if (!nextFinding_) {
        findings_.push_back(std::move(finding));
        return;
    }
    std::size_t& next = (*nextFinding_)[rankOf(severity)];
    // Without this check a surplus finding would overwrite the next rank's first slot, or run past
    // the end of the vector.
    if (next == findingsEnd_[rankOf(severity)]) throw std::logic_error("more changes recorded than expected");
    findings_[next++] = std::move(finding);
}

ResultRecord ChangeList::finish(std::size_t employeesNow, double previousTotal, double currentTotal,
                                double thresholdPercent) && {
    // Equal only when every rank's stretch is full; otherwise blank findings would reach the
    // result.
    if (nextFinding_ && *nextFinding_ != findingsEnd_) throw std::logic_error("fewer changes recorded than expected");
    ResultRecord result;
    // Both counts are taken before the lists are moved out below.
    const std::size_t changes = rows_.size();
    const auto high =
        static_cast<std::size_t>(std::count(rowSeverities_.begin(), rowSeverities_.end(), Severity::high));
    // From -1000 to -500 the gross change is 500 / 1000, "50.0%"; a previous total of 0 allows no
    // percentage and shows "-".
    result.metrics = {
        Metric{translatable("Employees now"), std::to_string(employeesNow), Tone::neutral},
        // Against the size of the previous total, as for one employee's pay: a negative total
        // (a period of corrections) that rises reads as a rise.
        Metric{translatable("Gross change"),
               previousTotal == 0 ? "-" : formatPercent((currentTotal - previousTotal) / std::fabs(previousTotal), 1),
               Tone::neutral},
        Metric{translatable("Changes to review"), std::to_string(changes), changes > 0 ? Tone::warn : Tone::good},
        Metric{translatable("High risk"), std::to_string(high), high == 0 ? Tone::good : Tone::bad},
    };
    result.translatableSummary = TemplatedText{
        translatable("Gross payroll went from {previous} to {current}. {changes} changes need a look: new and "
                     "departed employees, pay changes over {threshold}%, changed bank accounts and bank accounts "
                     "shared by two people (a classic ghost-employee sign)."),
        {{"previous", formatAmount(previousTotal)},
         {"current", formatAmount(currentTotal)},
         {"changes", std::to_string(changes)},
         {"threshold", formatThreshold(thresholdPercent)}}};
    result.summary = result.translatableSummary.english();

    if (!nextFinding_) {
        // Stable, so findings of equal severity keep recording order, just as the preassigned
        // slots do.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) { return rankOf(a.severity) < rankOf(b.severity); });
    }
    result.findings = std::move(findings_);
    ResultTable table;
    table.title = translatable("Changes");
    table.columns = {translatable("Employee"), translatable("Change"), translatable("Before"), translatable("After")};
    table.rows = std::move(rows_);
    table.rowSeverities = std::move(rowSeverities_);
    result.tables.push_back(std::move(table));
    return result;
}

}  // namespace tallyvane
