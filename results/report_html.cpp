// The printable report: one self-contained page with its own style sheet and no script.
#include "results/report_html.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "results/local_time.h"

namespace tallyvane {
namespace {

// Applies to each table by itself; findings have no limit. The note at the end of appendTable()
// spells the number out, so the two must change together.
constexpr std::size_t kReportRowLimit = 2000;

// The maker's web address, written as plain text at the end of the footer.
constexpr std::string_view kMakerAddress = "https://www.orlenwick.example";

// The names here are used by the code below: `m` and `c` by appendMetrics(), and the four severity
// classes by appendFindings(), which writes severityName() as the class. A renamed severity loses
// its colour unless its rule is renamed too.
constexpr std::string_view kStyleSheet =
    "body{font:13px/1.45 system-ui,Segoe UI,sans-serif;color:#101828;margin:28px}h1{font-size:22px;margin:0}"
    "h2{font-size:16px;margin:22px 0 8px}.m{display:flex;flex-wrap:wrap;gap:10px;margin:14px 0}"
    ".c{border:1px solid #d0d5dd;border-radius:10px;padding:8px 12px;min-width:120px}"
    ".c b{display:block;font-size:18px}table{border-collapse:collapse;width:100%;margin-bottom:8px}"
    "th,td{border:1px solid #eaecf0;padding:4px 6px;text-align:left;vertical-align:top}th{background:#f9fafb}"
    ".high{color:#b42318}.medium{color:#b54708}.low{color:#175cd3}.info{color:#475467}small{color:#667085}"
    "@media print{body{margin:10mm}}";

// Every character that could end a text or attribute, or start markup, is written as a reference.
void appendEscaped(std::string& out, std::string_view text) {
    // Going byte by byte is sound for UTF-8, since the bytes of a multi-byte character never equal
    // an ASCII one. A single pass also keeps the `&` of a new reference from being escaped again:
    // `a<b` becomes `a&lt;b`.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '/': out += "&#47;"; break;
            default: out += c;
        }
    }
}

void appendDate(std::string& out, CalendarDate date) {
    char text[32];
    // Month and day are padded to two digits: 2024, 3, 7 gives 2024-03-07.
    std::snprintf(text, sizeof text, "%d-%02u-%02u", date.year, date.month, date.day);
    out += text;
}

void appendMetrics(std::string& out, const std::vector<Metric>& metrics) {
    out += "<div class=\"m\">";
    for (const Metric& metric : metrics) {
        out += "<div class=\"c\">";
        appendEscaped(out, metric.label);
        out += "<b>";
        appendEscaped(out, metric.value);
        out += "</b></div>";
    }
    out += "</div>";
}

void appendFindings(std::string& out, const std::vector<Finding>& findings) {
    // Without findings the heading is left out as well, whereas a table without rows keeps its
    // heading and column names.
    if (findings.empty()) return;
    out += "<h2>Findings (";
    out += std::to_string(findings.size());
    out += ")</h2><table><tr><th>Severity</th><th>Finding</th><th>Detail</th><th>Amount</th></tr>";
    for (const Finding& finding : findings) {
        // One name serves as both the cell's class and its text. It is written unescaped, so it
        // must stay a plain word.
        const std::string_view severity = severityName(finding.severity);
        out += "<tr><td class=\"";
        out += severity;
        out += "\">";
        out += severity;
        out += "</td><td>";
        appendEscaped(out, finding.title);
        out += "</td><td>";
        appendEscaped(out, finding.detail);
        out += "</td><td></td></tr>";
    }
    out += "</table>";
}

void appendTable(std::string& out, const ResultTable& table) {
    out += "<h2>";
    appendEscaped(out, table.title);
    out += " (";
    // Counts all rows, even those cut below: 2001 rows give (2001), 2000 printed rows and the
    // note, while exactly 2000 give no note.
    out += std::to_string(table.rows.size());
    out += ")</h2><table><tr>";
    for (const std::string& column : table.columns) {
        out += "<th>";
        appendEscaped(out, column);
        out += "</th>";
    }
    out += "</tr>";
    const std::size_t shown = std::min(table.rows.size(), kReportRowLimit);
    for (std::size_t r = 0; r < shown; ++r) {
        out += "<tr>";
        // Writes as many cells as the row has; a short row is not filled up to the number of
        // columns.
        for (const std::string& cell : table.rows[r]) {
            out += "<td>";
            appendEscaped(out, cell);
            out += "</td>";
        }
        out += "</tr>";
    }
    out += "</table>";
    if (table.rows.size() > kReportRowLimit) {
        out += "<small>First 2,000 rows shown; export the CSV for all rows.</small>";
    }
}

}  // namespace

CalendarDate todayLocalDate() {
    const std::tm local = localTime(std::time(nullptr));
    // std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    return CalendarDate{local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                        static_cast<unsigned>(local.tm_mday)};
}

// The date comes in as an argument and the clock is not read here, so the same arguments give the
// same page. Text from the record and the tool goes through appendEscaped(); only the fixed parts
// are appended directly.
std::string reportHtml(const ResultRecord& result, const ToolDescriptor& tool, CalendarDate date) {
    std::string out;
    out.reserve(4096);
    out += "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>";
    appendEscaped(out, tool.title);
    out += " report</title><style>";
    out += kStyleSheet;
    out += "</style></head><body><h1>";
    appendEscaped(out, tool.title);
    out += "</h1><small>Generated ";
    appendDate(out, date);
    // The two escapes are the UTF-8 bytes of a middle dot, matching the charset declared in the
    // head. The space after them is needed: a hex escape takes in every hex digit that follows,
    // and the `f` of `files` is one.
    out += " \xC2\xB7 files analysed on this device</small>";
    appendMetrics(out, result.metrics);
    out += "<p>";
    appendEscaped(out, result.summary);
    out += "</p>";
    appendFindings(out, result.findings);
    for (const ResultTable& table : result.tables) appendTable(out, table);
    out += "<p><small>Made with ";
    appendEscaped(out, tool.title);
    out += " by Orlenwick \xC2\xB7 ";
    out += kMakerAddress;
    out += "</small></p></body></html>";
    return out;
}

// The id is used as it stands, so it must suit a file name. SaveRequest takes its default suffix
// from the part after the last dot.
std::string reportFileName(std::string_view toolId) {
    std::string name(toolId);
    name += "-report.html";
    return name;
}

}  // namespace tallyvane
