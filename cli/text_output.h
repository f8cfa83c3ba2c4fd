// The readable form of a result record: figures, summary, notices and findings with severities.
#pragma once

#include <string>
#include <string_view>

#include "cli/output_stream.h"
#include "core/result.h"

namespace tallyvane::cli {

// The figures, the summary, its notices and the findings, every text from the payrolls made visible.
void writeResultText(OutputStream& out, const ResultRecord& result);

// `text` with its control characters written as visible escapes, so that a cell can neither
// steer the terminal (ESC [8m hides what follows) nor start a line of its own: tab, line feed
// and carriage return as \t, \n and \r; the other controls below U+0080 as \x1b; the C1
// controls U+0080 to U+009F as \u{9b}; a byte outside well-formed UTF-8 as \xff. Everything
// else, backslashes included, is kept.
[[nodiscard]] std::string visibleText(std::string_view text);

}  // namespace tallyvane::cli
