// The printable HTML report of a result record.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/tool_descriptor.h"

namespace tallyvane {

struct CalendarDate {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
};

inline constexpr std::string_view kReportConfirmation = "Report saved. Open it and print or save as PDF.";

// The local calendar date now.
[[nodiscard]] CalendarDate todayLocalDate();

// The whole self-contained page, dated `date`.
[[nodiscard]] std::string reportHtml(const ResultRecord& result, const ToolDescriptor& tool, CalendarDate date);

// "tallyvane" gives "tallyvane-report.html".
[[nodiscard]] std::string reportFileName(std::string_view toolId);

}  // namespace tallyvane
