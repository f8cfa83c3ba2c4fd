// The changes a payroll comparison finds, and the result record they make.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace tallyvane {

// A pay change worth a look: its text ("Gross pay up {n}%" with n "20.0", or "Gross pay down
// {n}%" with the size of the fall) and how urgent it is.
struct PayChange {
    TemplatedText text;
    Severity severity = Severity::medium;
};

// How urgent the change from gross pay `was` to `is` is when it passes `threshold` (a
// fraction), measured against the magnitude of `was` so that a rise from a negative gross reads
// as a rise; over twice the threshold it is high. None when it does not pass, or for a previous
// gross of 0.
[[nodiscard]] std::optional<Severity> payChangeSeverity(double was, double is, double threshold);

// The same change with its text.
[[nodiscard]] std::optional<PayChange> payChange(double was, double is, double threshold);

// How many changes there are of each Severity, by rank.
using SeverityCounts = std::array<std::size_t, 4>;

// Collects the findings and the result table's rows, in recording order.
class ChangeList {
public:
    // Lists that grow as changes come; the findings are sorted by severity at the end.
    ChangeList() = default;
    // Lists made once for exactly these changes, the findings written straight into their final
    // order; recording another number of changes of any severity is a logic error.
    explicit ChangeList(const SeverityCounts& expected);

    // One change of an employee: the finding "<label>: <text>" of that kind with the detail
    // "<before> → <after>" (just <after> when there is no before), and the same as a row,
    // whose Change cell is the text in English.
    void record(FindingKind kind, std::string label, TemplatedText text, std::string before, std::string after,
                Severity severity);

    // The result record: the figures and summary from the payrolls' totals and the threshold
    // in percent, the findings by severity rank, the "Changes" table in recording order.
    [[nodiscard]] ResultRecord finish(std::size_t employeesNow, double previousTotal, double currentTotal,
                                      double thresholdPercent) &&;

private:
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::optional<Severity>> rowSeverities_;
    std::vector<Finding> findings_;
    // With the counts given: where the next finding of each severity goes, and where its run ends.
    std::optional<SeverityCounts> nextFinding_;
    SeverityCounts findingsEnd_{};
};

}  // namespace tallyvane
