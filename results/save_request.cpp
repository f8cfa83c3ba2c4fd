/*
 * Gathers the name, content and confirmation of a save into one value, from either the first table
 * as CSV or the whole result as an HTML report.
 */
#include "results/save_request.h"

#include "results/csv_export.h"

namespace tallyvane {

std::optional<OutputToSave> csvSaveRequest(const ResultRecord& result, const ToolDescriptor& tool) {
    if (result.tables.empty()) return std::nullopt;
    const ResultTable& table = result.tables.front();
    return OutputToSave{csvFileName(tool.id, table.title), csvText(table), csvConfirmation(table.title)};
}

OutputToSave reportSaveRequest(const ResultRecord& result, const ToolDescriptor& tool, CalendarDate date) {
    return OutputToSave{reportFileName(tool.id), reportHtml(result, tool, date), std::string(kReportConfirmation)};
}

// The returned view points into the caller's characters, so they must outlive it. "a.tar.gz" gives
// "gz"; "name." gives an empty view.
std::string_view defaultExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot + 1);
}

}  // namespace tallyvane
