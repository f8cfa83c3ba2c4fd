/*
 * Packs a stored result into a save: the name and the confirmation are made at once, the CSV or
 * HTML text only when content is called.
 */
#include "results/save_request.h"

#include <utility>

#include "results/csv_export.h"

namespace tallyvane {

std::optional<OutputToSave> csvSaveRequest(std::shared_ptr<const ResultRecord> result, const ToolDescriptor& tool,
                                           std::size_t tableIndex) {
    if (!result || tableIndex >= result->tables.size()) return std::nullopt;
    const ResultTable& table = result->tables[tableIndex];
    // The closure shares ownership of the record and finds the table again by its index, so the
    // text can be built after the caller has let go of the result.
    return OutputToSave{csvFileName(tool.id, table.title), csvConfirmation(table.title),
                        [result = std::move(result), tableIndex] { return csvText(result->tables[tableIndex]); }};
}

OutputToSave reportSaveRequest(std::shared_ptr<const ResultRecord> result, const ToolDescriptor& tool,
                               CalendarDate date) {
    // The tool is held by address alone and must still exist when content runs; `result` must not
    // be null.
    return OutputToSave{reportFileName(tool.id), std::string(kReportConfirmation),
                        [result = std::move(result), tool = &tool, date] { return reportHtml(*result, *tool, date); }};
}

std::string_view defaultExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // "a.tar.gz" gives "gz" and "name." gives an empty view. The view points into the characters
    // of `fileName`.
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot + 1);
}

}  // namespace tallyvane
