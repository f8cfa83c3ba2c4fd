// The payroll check, the one review tool this program carries.
#pragma once

#include "core/tool_descriptor.h"

namespace tallyvane {

// Texts, the two payroll slots with their samples, the column and threshold options, and
// comparePayrolls as the analysis.
[[nodiscard]] const ToolDescriptor& payrollTool();

}  // namespace tallyvane
