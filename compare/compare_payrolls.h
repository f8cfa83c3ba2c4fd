// The payroll comparison: what to review before this period's payroll is paid.
#pragma once

#include "core/result.h"
#include "core/tool_descriptor.h"

namespace tallyvane {

// Compares "prev" with "cur" under the chosen columns ("id", "gross", "bank", "name")
// and the threshold "change". Throws AnalysisError when the inputs cannot be compared.
[[nodiscard]] ResultRecord comparePayrolls(const TableMap& tables, const ValueMap& values);

}  // namespace tallyvane
