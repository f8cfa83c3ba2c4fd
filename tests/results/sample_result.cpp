/*
 * Makes results for the tests to write out, one by running the tool's full analysis on its sample
 * files and one by hand with a chosen number of rows, and compares written text byte for byte with
 * a stored reference.
 */
#include "sample_result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compare/payroll_tool.h"
#include "core/check_flow.h"
#include "core/tool_descriptor.h"
#include "import/read_table_file.h"
#include "tests/support/file_bytes.h"

namespace tallyvane::testing {

ResultRecord sampleResult() {
    const ToolDescriptor& tool = payrollTool();
    TableMap tables;
    for (const InputSlot& slot : tool.inputs)
        tables[slot.id] = readTableFile(slot.sample, "sample-" + slot.id + ".csv");
    return runAnalysis(tool, tables, initialValues(tool, tables));
}

ResultRecord resultWithRows(std::size_t rowCount) {
    ResultRecord result;
    result.metrics = {{"Changes to review", std::to_string(rowCount), Tone::warn}};
    result.summary = "Many rows.";
    ResultTable table;
    table.title = "Changes";
    table.columns = {"Employee", "Change"};
    // A row and its severity are added together, as the two lists are parallel. A `rowCount` of 3
    // gives E-1 to E-3.
    for (std::size_t i = 0; i < rowCount; ++i) {
        table.rows.push_back({"E-" + std::to_string(i + 1), "New on payroll"});
        table.rowSeverities.push_back(Severity::medium);
    }
    result.tables = {table};
    return result;
}

void expectMatchesReference(const std::string& actual, const std::string& referenceName) {
    const std::filesystem::path reference = std::filesystem::path(TALLYVANE_TEST_DATA) / referenceName;
    const std::string expected = fileBytes(reference);
    if (actual == expected) return;
    const std::filesystem::path written = std::filesystem::path(TALLYVANE_TEST_OUTPUT) / referenceName;
    std::ofstream(written, std::ios::binary) << actual;
    // If one text is the beginning of the other, this stops at the shorter length.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    // The excerpt starts 40 bytes early, held at 0 because the unsigned subtraction would wrap. A
    // difference at 100 shows bytes 60 to 159.
    const std::size_t from = at < 40 ? 0 : at - 40;
    ADD_FAILURE() << referenceName << " differs at byte " << at << "\n  expected: ..." << expected.substr(from, 100)
                  << "\n  actual:   ..." << actual.substr(from, 100) << "\n  actual output written to "
                  << written.string() << "; compare with\n  diff <(sed 's/></>\\n</g' " << reference.string()
                  << ") <(sed 's/></>\\n</g' " << written.string() << ")";
}

}  // namespace tallyvane::testing
