#include "cli/commands.h"

#include <filesystem>
#include <future>
#include <stdexcept>

#include "cli/file_access.h"
#include "cli/json_output.h"
#include "cli/text_output.h"
#include "core/analysis_error.h"
#include "core/columns.h"
#include "core/tool_descriptor.h"
#include "import/read_table_file.h"
#include "import/white_space.h"
#include "results/csv_export.h"
#include "results/file_writer.h"

namespace tallyvane::cli {
namespace {

// A file read the way the desktop reads a file the user picked.
[[nodiscard]] Table loadPickedTable(const std::string& path) {
    const FileBytes bytes = readPickedFile(path, kPickedFileSizeLimit);
    return readTableFile(bytes.view(), baseName(path), kPickedFileSizeLimit);
}

// The option values as the desktop holds them once both payrolls are loaded, then the
// choices given on the command line.
[[nodiscard]] ValueMap chooseValues(const ToolDescriptor& tool, const TableMap& tables, const CheckCommand& command) {
    ValueMap values;
    for (const FieldDescriptor& field : tool.fields) values[field.id] = field.defaultValue;
    autoSelectColumns(tool, tables, values);
    for (const auto& [fieldId, key] : command.columnOverrides) values[fieldId] = key;
    if (command.changeText) values["change"] = std::string(trimWhiteSpace(*command.changeText));
    return values;
}

[[nodiscard]] ResultRecord analyze(const ToolDescriptor& tool, const TableMap& tables, const ValueMap& values) {
    try {
        return tool.analyze(tables, values);
    } catch (const AnalysisError&) {
        throw;
    } catch (const std::exception& failure) {
        // As the desktop shows a run that fails for any other reason.
        throw std::runtime_error("Could not analyze these files: " + std::string(failure.what()));
    }
}

}  // namespace

void runSamples(const SamplesCommand& command) {
    const std::filesystem::path folder(command.directory);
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
    const ResultRecord result = analyze(tool, tables, values);

    // Files first: a result is only printed once every requested file is in place.
    const std::vector<std::filesystem::path> payrolls = {command.previousFile, command.currentFile};
    if (command.csvPath) {
        if (result.tables.empty()) throw FileError("The result has no table to export.");
        writeOutputFile(*command.csvPath, csvText(result.tables.front()), FileContent::privateData, payrolls);
    }
    if (command.reportPath) {
        writeOutputFile(*command.reportPath, reportHtml(result, tool, command.reportDate.value_or(todayLocalDate())),
                        FileContent::privateData, payrolls);
    }

    if (command.json) {
        JsonWriter json(out);
        writeResultJson(json, result);
        out << '\n';
    } else {
        writeResultText(out, result);
    }
}

}  // namespace tallyvane::cli
