// What saving an output needs, built when the user asks for it: the suggested file name, the
// content and the confirmation sentence. The content is fixed at that moment, so a result
// that changes while the save dialog is open does not change the saved file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/tool_descriptor.h"
#include "results/report_html.h"

namespace tallyvane {

struct OutputToSave {
    std::string suggestedName;  // "tallyvane-changes.csv"
    std::string content;        // UTF-8, written as it stands
    std::string confirmation;   // "Changes saved."
};

// The CSV export of the result's first table; none when the result has no table.
[[nodiscard]] std::optional<OutputToSave> csvSaveRequest(const ResultRecord& result, const ToolDescriptor& tool);

// The printable report, dated `date`.
[[nodiscard]] OutputToSave reportSaveRequest(const ResultRecord& result, const ToolDescriptor& tool, CalendarDate date);

// The part of a file name after its last dot ("csv" for "tallyvane-changes.csv"); empty when none.
[[nodiscard]] std::string_view defaultExtension(std::string_view fileName);

}  // namespace tallyvane
