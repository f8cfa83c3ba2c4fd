// The command line of `tallyvane`: what to do and with which options.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "results/report_html.h"

namespace tallyvane::cli {

// A command line that does not fit the usage; the sentence says what is wrong.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& sentence) : std::runtime_error(sentence) {}
};

struct HelpCommand {};

struct SamplesCommand {
    std::string directory;
};

struct TableCommand {
    std::string file;
};

struct CheckCommand {
    std::string previousFile;
    std::string currentFile;
    // Chosen columns by field id ("id", "gross", "bank", "name"); an empty key means no column.
    std::vector<std::pair<std::string, std::string>> columnOverrides;
    std::optional<std::string> changeText;  // as typed, untrimmed
    bool json = false;
    std::optional<std::string> csvPath;
    std::optional<std::string> reportPath;
    std::optional<CalendarDate> reportDate;
};

using Command = std::variant<HelpCommand, SamplesCommand, TableCommand, CheckCommand>;

// Throws UsageError when the arguments (without the program name) do not fit the usage.
[[nodiscard]] Command parseArguments(const std::vector<std::string>& arguments);

// A date written YYYY-MM-DD that exists in the calendar; none otherwise.
[[nodiscard]] std::optional<CalendarDate> parseIsoDate(std::string_view text);

[[nodiscard]] std::string_view usageText();

}  // namespace tallyvane::cli
