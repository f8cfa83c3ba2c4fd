// What saving an output needs, made when the user asks for it: the suggested file name, the
// confirmation sentence and the content. The content is built from a snapshot that never
// changes (the stored result, the date of the request), so a result that changes while the
// save dialog is open does not change the saved file, wherever and whenever it is built.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/tool_descriptor.h"
#include "results/report_html.h"

namespace tallyvane {

struct OutputToSave {
    std::string suggestedName;  // "tallyvane-changes.csv"
    std::string confirmation;   // "Changes saved."
    // The content, UTF-8, written as it stands; safe to call on any thread.
    std::function<std::string()> content;
};

// The CSV export of the result table at `tableIndex`; none when the result has no such table.
// The tool must outlive the request, as the process-wide descriptors do.
[[nodiscard]] std::optional<OutputToSave> csvSaveRequest(std::shared_ptr<const ResultRecord> result,
                                                         const ToolDescriptor& tool, std::size_t tableIndex = 0);

// The printable report, dated `date`.
[[nodiscard]] OutputToSave reportSaveRequest(std::shared_ptr<const ResultRecord> result, const ToolDescriptor& tool,
                                             CalendarDate date);

// The part of a file name after its last dot ("csv" for "tallyvane-changes.csv"); empty when none.
[[nodiscard]] std::string_view defaultExtension(std::string_view fileName);

}  // namespace tallyvane
