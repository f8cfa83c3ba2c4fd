#include "results/save_request.h"

#include "results/csv_export.h"

namespace tallyvane {

std::optional<SaveRequest> csvSaveRequest(const ResultRecord& result, const ToolDescriptor& tool) {
    if (result.tables.empty()) return std::nullopt;
    const ResultTable& table = result.tables.front();
    return SaveRequest{csvFileName(tool.id, table.title), csvText(table), csvConfirmation(table.title)};
}

SaveRequest reportSaveRequest(const ResultRecord& result, const ToolDescriptor& tool, CalendarDate date) {
    return SaveRequest{reportFileName(tool.id), reportHtml(result, tool, date), std::string(kReportConfirmation)};
}

std::string_view defaultExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot + 1);
}

}  // namespace tallyvane
