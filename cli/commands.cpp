#include "cli/commands.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cli/json_output.h"
#include "cli/text_output.h"
#include "compare/payroll_tool.h"
#include "core/check_flow.h"
#include "core/tool_descriptor.h"
#include "import/open_file.h"
#include "import/picked_file.h"
#include "import/white_space.h"
#include "results/file_writer.h"
#include "results/save_request.h"

namespace tallyvane::cli {
namespace {

// A file read the way the desktop reads a file the user picked, named by its path in messages.
[[nodiscard]] Table loadPickedTable(const std::string& path) { return readPickedTable(path, path); }

// The option values as the desktop holds them once both payrolls are loaded, then the
// choices given on the command line.
[[nodiscard]] ValueMap chooseValues(const ToolDescriptor& tool, const TableMap& tables, const CheckCommand& command) {
    ValueMap values = initialValues(tool, tables);
    for (const auto& [fieldId, key] : command.columnOverrides) values[fieldId] = key;
    if (command.changeText) values["change"] = std::string(trimWhiteSpace(*command.changeText));
    return values;
}

}  // namespace

void runSamples(const SamplesCommand& command) {
    const std::filesystem::path folder = pathFromUtf8(command.directory);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const InputSlot& slot : payrollTool().inputs) {
        writeOutputFile(folder / ("sample-" + slot.id + ".csv"), slot.sample, FileContent::plain);
    }
}

void runTable(const TableCommand& command, OutputStream& out) {
    const Table table = loadPickedTable(command.file);
    JsonWriter json(out);
    writeTableJson(json, table);
    out << '\n';
}

void runCheck(const CheckCommand& command, OutputStream& out) {
    const ToolDescriptor& tool = payrollTool();
    // The two payrolls are independent: read them at the same time. The previous
    // payroll's failure is reported first, as when they are read one after the other.
    auto current = std::async(std::launch::async, loadPickedTable, command.currentFile);
    TableMap tables;
    try {
        tables["prev"] = loadPickedTable(command.previousFile);
    } catch (...) {
        current.wait();
        throw;
    }
    tables["cur"] = current.get();
    const ValueMap values = chooseValues(tool, tables, command);
    const auto result = std::make_shared<const ResultRecord>(runAnalysis(tool, tables, values));

    // Files first: a result is only printed once every requested file is in place.
    const std::vector<std::filesystem::path> payrolls = {pathFromUtf8(command.previousFile),
                                                         pathFromUtf8(command.currentFile)};
    if (command.csvPath) {
        const std::optional<OutputToSave> csv = csvSaveRequest(result, tool);
        if (!csv) throw std::runtime_error("The result has no table to export.");
        writeOutputFile(pathFromUtf8(*command.csvPath), csv->content(), FileContent::privateData, payrolls);
    }
    if (command.reportPath) {
        const CalendarDate date = command.reportDate.value_or(todayLocalDate());
        writeOutputFile(pathFromUtf8(*command.reportPath), reportSaveRequest(result, tool, date).content(),
                        FileContent::privateData, payrolls);
    }

    if (command.json) {
        JsonWriter json(out);
        writeResultJson(json, *result);
        out << '\n';
    } else {
        writeResultText(out, *result);
    }
}

}  // namespace tallyvane::cli
