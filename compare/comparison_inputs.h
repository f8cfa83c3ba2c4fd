// What a payroll comparison reads from its inputs, checked before anything is compared.
#pragma once

#include <string>

#include "core/tool_descriptor.h"

namespace tallyvane {

struct ComparisonInputs {
    const Table& previous;
    const Table& current;
    std::string idKey;
    std::string grossKey;
    std::string bankKey;           // empty: bank accounts are not checked
    std::string nameKey;           // empty: labels are the IDs alone
    double thresholdPercent = 10;  // as the user gave it
    double threshold = 0.1;        // as a fraction: 10 % is 0.1
};

// The payrolls under "prev" and "cur", the chosen columns and the threshold. Throws
// AnalysisError for a missing payroll or column, a threshold that cannot be used, or a column
// the current payroll lacks.
[[nodiscard]] ComparisonInputs readComparisonInputs(const TableMap& tables, const ValueMap& values);

}  // namespace tallyvane
