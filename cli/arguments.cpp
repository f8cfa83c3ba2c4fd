/*
 * Turns the argument list into one Command or throws a UsageError. The first argument picks the
 * command: help returns at once and ignores what follows, check goes to parseCheck with its
 * options, and samples and table share a loop that accepts no options. Both loops collect paths
 * and take everything after "--" as a path. Paths are counted after the loop, so a bad option is
 * reported before a wrong number of paths.
 */
#include "cli/arguments.h"

#include <array>
#include <chrono>

#include "import/open_file.h"
#include "results/file_writer.h"

namespace tallyvane::cli {
namespace {

// Pairs each option with the field id stored in columnOverrides, which chooseValues uses as the
// key into the option values.
constexpr std::array kColumnOptions = {
    std::pair<std::string_view, std::string_view>{"--id", "id"},
    std::pair<std::string_view, std::string_view>{"--gross", "gross"},
    std::pair<std::string_view, std::string_view>{"--bank", "bank"},
    std::pair<std::string_view, std::string_view>{"--name", "name"},
};

[[nodiscard]] bool isHelp(std::string_view argument) {
    return argument == "-h" || argument == "--help" || argument == "help";
}

// Takes ASCII digits only, so a sign or a space gives no value. The result must fit in unsigned;
// parseIsoDate passes two or four digits, which do.
[[nodiscard]] std::optional<unsigned> readDigits(std::string_view text) {
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

void expectPositionals(const std::vector<std::string>& positionals, std::size_t count, std::string_view command) {
    if (positionals.size() != count) {
        throw UsageError("\"" + std::string(command) + "\" takes " + std::to_string(count) +
                         (count == 1 ? " path." : " paths."));
    }
}

[[nodiscard]] CheckCommand parseCheck(const std::vector<std::string>& arguments) {
    CheckCommand check;
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    // Starts at 1 because arguments[0] is the command name itself.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument count as paths, not as options.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--json") {
            check.json = true;
            continue;
        }
        // The options without a value are handled above, so whatever reaches this point must have
        // one. An unknown option at the end of the line is therefore told that it needs a value.
        if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value.");
        // The next argument is taken as it stands, even if it begins with a dash: "--change
        // --json" stores "--json" as the change text and leaves json false.
        const std::string& value = arguments[++i];
        bool known = false;
        for (const auto& [option, fieldId] : kColumnOptions) {
            if (argument == option) {
                // Repeated options are all kept in order; chooseValues assigns them one after
                // another, so the last one wins.
                check.columnOverrides.emplace_back(fieldId, value);
                known = true;
            }
        }
        if (known) continue;
        if (argument == "--change") {
            check.changeText = value;
        } else if (argument == "--csv") {
            check.csvPath = value;
        } else if (argument == "--report") {
            check.reportPath = value;
        } else if (argument == "--date") {
            check.reportDate = parseIsoDate(value);
            if (!check.reportDate) throw UsageError("--date needs a date written YYYY-MM-DD, not \"" + value + "\".");
        } else {
            throw UsageError("Unknown option " + argument + ".");
        }
    }
    // Must come before positionals[0] and positionals[1] are read, as it guarantees that both
    // exist.
    expectPositionals(positionals, 2, "check");
    check.previousFile = positionals[0];
    check.currentFile = positionals[1];
    // The report would replace the export.
    if (check.csvPath && check.reportPath && sameFile(pathFromUtf8(*check.csvPath), pathFromUtf8(*check.reportPath))) {
        throw UsageError("--csv and --report name the same file.");
    }
    return check;
}

}  // namespace

std::optional<CalendarDate> parseIsoDate(std::string_view text) {
    // Fixing the length and the dashes first keeps the substr calls below in range and refuses
    // short forms such as 2024-1-5.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = readDigits(text.substr(0, 4));
    const auto month = readDigits(text.substr(5, 2));
    const auto day = readDigits(text.substr(8, 2));
    // std::chrono accepts year 0 as a valid year, so 0000 needs its own test.
    if (!year || !month || !day || *year == 0) return std::nullopt;
    const int y = static_cast<int>(*year);
    // ok() knows month lengths and leap years: 2024-02-29 passes, while 2023-02-29 and month 13
    // fail.
    if (!std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(*month), std::chrono::day(*day)).ok()) {
        return std::nullopt;
    }
    return CalendarDate{y, *month, *day};
}

Command parseArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw UsageError("No command given.");
    const std::string& command = arguments.front();
    if (isHelp(command)) return HelpCommand{};
    if (command == "check") return parseCheck(arguments);

    // Tested before the options, so a mistyped command is reported as such whatever follows it.
    if (command != "samples" && command != "table") throw UsageError("Unknown command \"" + command + "\".");
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.starts_with("-")) {
            throw UsageError("Unknown option " + argument + ".");
        } else {
            positionals.push_back(argument);
        }
    }
    expectPositionals(positionals, 1, command);
    if (command == "samples") return SamplesCommand{positionals[0]};
    return TableCommand{positionals[0]};
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view usageText() {
    return "Usage:\n"
           "  tallyvane samples DIR\n"
           "      Write the two built-in sample payrolls into DIR as sample-prev.csv and sample-cur.csv.\n"
           "  tallyvane table FILE\n"
           "      Read a CSV, TSV, text or XLSX file and print it as JSON.\n"
           "  tallyvane check PREV CUR [--id KEY] [--gross KEY] [--bank KEY] [--name KEY] [--change TEXT]\n"
           "                           [--json] [--csv OUT] [--report OUT] [--date YYYY-MM-DD]\n"
           "      Check this period's payroll CUR against last period's PREV.\n"
           "      --id, --gross, --bank, --name  the column (header key) to use; \"\" for none\n"
           "      --change   flag pay changes over this percentage (default 10)\n"
           "      --json     print the result as one JSON object\n"
           "      --csv      write the result table as CSV to OUT\n"
           "      --report   write the printable HTML report to OUT, dated --date (default today)\n"
           "\n"
           "Exit status: 0 done, 1 the files could not be read, checked or written, 2 wrong usage.\n";
}

}  // namespace tallyvane::cli
