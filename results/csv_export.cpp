// The CSV export: formula guard, quoting and CRLF line ends, as a spreadsheet expects.
#include "results/csv_export.h"

namespace tallyvane {
namespace {

// A leading character that makes a spreadsheet read the cell as a formula.
[[nodiscard]] bool startsLikeFormula(std::string_view cell) {
    if (cell.empty()) return false;
    const char first = cell.front();
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
}

[[nodiscard]] bool needsQuoting(std::string_view cell) {
    return cell.find_first_of("\",\n\r") != std::string_view::npos;
}

void appendEscapedCell(std::string& out, std::string_view cell) {
    const bool guard = startsLikeFormula(cell);
    if (!needsQuoting(cell)) {
        if (guard) out += '\'';
        out += cell;
        return;
    }
    out += '"';
    if (guard) out += '\'';
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendLine(std::string& out, const std::vector<std::string>& cells) {
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) out += ',';
        first = false;
        appendEscapedCell(out, cell);
    }
    out += "\r\n";
}

[[nodiscard]] bool isSlugCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Lower-cased ASCII letters and digits; every run of anything else (accented and other
// non-ASCII letters included) becomes one "-", and none is left at either end.
[[nodiscard]] std::string slug(std::string_view title) {
    std::string result;
    result.reserve(title.size());
    bool pendingSeparator = false;
    for (char c : title) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!isSlugCharacter(c)) {
            pendingSeparator = true;
            continue;
        }
        if (pendingSeparator && !result.empty()) result += '-';
        pendingSeparator = false;
        result += c;
    }
    return result;
}

}  // namespace

std::string escapeCsvCell(std::string_view cell) {
    std::string out;
    out.reserve(cell.size() + 3);
    appendEscapedCell(out, cell);
    return out;
}

std::string csvText(const ResultTable& table) {
    std::size_t size = 0;
    for (const auto& row : table.rows) {
        for (const std::string& cell : row) size += cell.size() + 1;
        size += 2;
    }
    std::string out;
    // Room for the usual case; quoting only adds a few bytes per cell.
    out.reserve(size + size / 8 + 64);
    appendLine(out, table.columns);
    for (const auto& row : table.rows) appendLine(out, row);
    return out;
}

std::string csvFileName(std::string_view toolId, std::string_view title) {
    std::string name(toolId);
    name += '-';
    name += slug(title);
    name += ".csv";
    return name;
}

std::string csvConfirmation(std::string_view title) {
    std::string sentence(title);
    sentence += " saved.";
    return sentence;
}

}  // namespace tallyvane
