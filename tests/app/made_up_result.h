// A tool whose analysis yields either the payroll check or a made-up result of a chosen
// size, for driving the results view with as many findings and rows as a test needs.
#pragma once

#include <atomic>
#include <cstddef>

#include "core/tool_descriptor.h"

namespace tallyvane::testing {

// The size of the made-up result that the next run of madeUpTool() yields; below 0 the run
// is the payroll check of the tables it gets.
inline std::atomic<int> madeUpSize = -1;
// Whether the made-up result's "Rows" table also has two long notes and a last column, which
// make it wider than the results beside the form in a window of 1280.
inline std::atomic<bool> madeUpWide = false;

// The payroll tool whose analysis follows madeUpSize. A made-up result of n has three
// metrics, n findings in rank order (a quarter of each severity, titled "Finding <i>"; the
// even ones of the kind new employee, the odd ones pay changes, every thousandth a shared
// account), and two tables: "Rows" with n rows "row-<i>" and "odd" or "even" (see madeUpWide),
// every third one high, and "Other" with one row.
[[nodiscard]] const ToolDescriptor& madeUpTool();

}  // namespace tallyvane::testing
