/*
 * Builds a copy of the payroll tool whose analysis asks for a global size when it runs: below 0 it
 * hands the tables on to the payroll check, otherwise it ignores them and generates a result. The
 * copy is made once, while the size and the width flag are read anew in each run.
 */
#include "made_up_result.h"

#include <optional>
#include <string>
#include <utility>

#include "compare/payroll_tool.h"

namespace tallyvane::testing {
namespace {

ResultRecord madeUpResult(std::size_t size) {
    ResultRecord result;
    result.metrics = {{"Employees now", std::to_string(size), Tone::neutral},
                      {"Gross change", "1.0%", Tone::good},
                      {"Changes to review", std::to_string(size), Tone::warn}};
    result.summary = "A made-up result of " + std::to_string(size) + " rows.";
    // Read once, so the columns and the rows agree even if a test changes the flag meanwhile.
    const bool wide = madeUpWide;
    ResultTable rows{"Rows", {"Row", "Parity"}, {}, {}};
    if (wide) rows.columns.insert(rows.columns.end(), {"Note", "Second note", "Last"});
    for (std::size_t i = 0; i < size; ++i) {
        // Dividing by the size splits the findings into quarters: of 8, the first two get 0 and
        // the last two get 3. With a size of 0 the loop is not entered.
        Finding finding = labelledFinding(static_cast<Severity>(i * 4 / size), "Finding " + std::to_string(i),
                                          {"New on payroll", {}}, "Detail of finding " + std::to_string(i));
        // Mostly new employees and pay changes; one in a thousand a shared account, far down.
        finding.kind = i % 1000 == 999 ? FindingKind::sharedAccount
                       : i % 2 == 1    ? FindingKind::payChange
                                       : FindingKind::newEmployee;
        result.findings.push_back(std::move(finding));
        rows.rows.push_back({"row-" + std::to_string(i), i % 2 == 1 ? "odd" : "even"});
        if (wide) {
            const std::string note = "A long note that makes this column as wide as a column gets";
            rows.rows.back().insert(rows.rows.back().end(), {note, note, "end " + std::to_string(i)});
        }
        rows.rowSeverities.push_back(i % 3 == 0 ? std::optional(Severity::high) : std::nullopt);
    }
    result.tables = {std::move(rows), ResultTable{"Other", {"Note"}, {{"only"}}, {std::nullopt}}};
    return result;
}

ResultRecord followSize(const TableMap& tables, const ValueMap& values) {
    // One read serves both the test and the cast.
    const int size = madeUpSize;
    return size < 0 ? payrollTool().analyze(tables, values) : madeUpResult(static_cast<std::size_t>(size));
}

}  // namespace

const ToolDescriptor& madeUpTool() {
    static const ToolDescriptor tool = [] {
        ToolDescriptor copy = payrollTool();
        copy.analyze = &followSize;
        return copy;
    }();
    return tool;
}

}  // namespace tallyvane::testing
