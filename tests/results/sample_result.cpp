#include "sample_result.h"

#include <string>

#include "compare/compare_payrolls.h"
#include "core/columns.h"
#include "core/tool_descriptor.h"
#include "import/read_table_file.h"

namespace tallyvane::testing {

ResultRecord sampleResult() {
    const ToolDescriptor& tool = payrollTool();
    TableMap tables;
    for (const InputSlot& slot : tool.inputs) tables[slot.id] = readTableFile(slot.sample, "sample-" + slot.id + ".csv");
    ValueMap values;
    for (const FieldDescriptor& field : tool.fields) values[field.id] = field.defaultValue;
    autoSelectColumns(tool, tables, values);
    return comparePayrolls(tables, values);
}

ResultRecord resultWithRows(std::size_t rowCount) {
    ResultRecord result;
    result.metrics = {{"Changes to review", std::to_string(rowCount), Tone::warn}};
    result.summary = "Many rows.";
    ResultTable table;
    table.title = "Changes";
    table.columns = {"Employee", "Change"};
    for (std::size_t i = 0; i < rowCount; ++i) {
        table.rows.push_back({"E-" + std::to_string(i + 1), "New on payroll"});
        table.rowSeverities.push_back(Severity::medium);
    }
    result.tables = {table};
    return result;
}

}  // namespace tallyvane::testing
