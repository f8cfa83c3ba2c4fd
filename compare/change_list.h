// The changes a payroll comparison finds, and the result record they make.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace tallyvane {

// A pay change worth a look: its text ("Gross pay up 20.0%") and how urgent it is.
struct PayChange {
    std::string text;
    Severity severity = Severity::medium;
};

// The change from gross pay `was` to `is` when it passes `threshold` (a fraction), measured
// against the magnitude of `was` so that a rise from a negative gross reads as a rise; over
// twice the threshold it is high. None for a previous gross of 0.
[[nodiscard]] std::optional<PayChange> payChange(double was, double is, double threshold);

// Collects the findings and the result table's rows, in recording order.
class ChangeList {
public:
    // One change of an employee: the finding "<label>: <text>" with the detail
    // "<before> → <after>" (just <after> when there is no before), and the same as a row.
    void record(const std::string& label, std::string text, std::string before, std::string after,
                Severity severity);

    // The result record: the figures and summary from the payrolls' totals, the findings by
    // severity rank, the "Changes" table in recording order.
    [[nodiscard]] ResultRecord finish(std::size_t employeesNow, double previousTotal, double currentTotal,
                                      double threshold) &&;

private:
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::optional<Severity>> rowSeverities_;
    std::vector<Finding> findings_;
};

}  // namespace tallyvane
