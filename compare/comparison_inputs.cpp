/*
 * Gathers the tables and options of a comparison into one ComparisonInputs and refuses unusable
 * ones, so that comparePayrolls can start its passes without checking them again.
 */
#include "compare/comparison_inputs.h"

#include "compare/amounts.h"
#include "core/analysis_error.h"
#include "core/columns.h"

namespace tallyvane {

ComparisonInputs readComparisonInputs(const TableMap& tables, const ValueMap& values) {
    ComparisonInputs inputs{
        requireTable(tables, "prev", "previous payroll"),
        requireTable(tables, "cur", "current payroll"),
        requireColumn(values, "id", "employee ID"),
        requireColumn(values, "gross", "gross pay"),
        optionValue(values, "bank"),
        optionValue(values, "name"),
        readChangeThreshold(values),
    };
    inputs.threshold = inputs.thresholdPercent / 100;
    // The name column is left out on purpose: where a payroll lacks it, Column reads empty cells
    // and only the labels lose their names. An empty bankKey means no bank check, so it is
    // skipped.
    for (const std::string* key : {&inputs.idKey, &inputs.grossKey, &inputs.bankKey}) {
        if (key->empty()) continue;
        if (!inputs.current.hasKey(*key)) {
            throw AnalysisError("The current payroll has no \"" + *key +
                                "\" column. Use the same column names in both files.");
        }
    }
    return inputs;
}

}  // namespace tallyvane
