// The steps of a check that every front end takes the same way: the option values once the
// tables are loaded, and the analysis with its one way of reporting a failure.
#pragma once

#include "core/result.h"
#include "core/tool_descriptor.h"

namespace tallyvane {

// Each field's default value, then the columns chosen from the tables' headers.
[[nodiscard]] ValueMap initialValues(const ToolDescriptor& tool, const TableMap& tables);

// The descriptor's analysis. An AnalysisError passes unchanged; any other failure becomes
// the AnalysisError "Could not analyze these files: " + the failure's own description.
[[nodiscard]] ResultRecord runAnalysis(const ToolDescriptor& tool, const TableMap& tables, const ValueMap& values);

}  // namespace tallyvane
