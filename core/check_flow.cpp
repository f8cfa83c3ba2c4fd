/*
 * Prepares the option values of a check from the tool's fields and tables, then runs the tool's
 * analysis with failures leaving as AnalysisError.
 */
#include "core/check_flow.h"

#include "core/analysis_error.h"
#include "core/columns.h"
#include "shell/failure_description.h"

namespace tallyvane {

ValueMap initialValues(const ToolDescriptor& tool, const TableMap& tables) {
    ValueMap values;
    // Must precede the column choice, which keeps a value that already names a column.
    for (const FieldDescriptor& field : tool.fields) values[field.id] = field.defaultValue;
    autoSelectColumns(tool, tables, values);
    return values;
}

ResultRecord runAnalysis(const ToolDescriptor& tool, const TableMap& tables, const ValueMap& values) {
    try {
        return tool.analyze(tables, values);
    } catch (const AnalysisError&) {
        throw;
    } catch (...) {
        throw AnalysisError("Could not analyze these files: " + describeFailure(std::current_exception()));
    }
}

}  // namespace tallyvane
