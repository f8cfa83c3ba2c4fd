/*
 * Renders a check result for reading in a terminal: aligned figures, the summary, notices, then
 * findings. Metric values, the summary, notices and finding texts pass through visibleText, which
 * copies printable text and escapes what could control the terminal. The result's tables are not
 * part of this form.
 */
#include "cli/text_output.h"

#include <algorithm>
#include <string>

#include "import/utf8.h"

namespace tallyvane::cli {
namespace {

constexpr std::size_t kSeverityWidth = 8;  // "medium" and two spaces
constexpr char kHexDigits[] = "0123456789abcdef";

void appendHexByte(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

// Widths count bytes. A text already as long as `width` is written whole, with no padding and no
// cut.
void writePadded(OutputStream& out, std::string_view text, std::size_t width) {
    out << text;
    for (std::size_t i = text.size(); i < width; ++i) out << ' ';
}

}  // namespace

// Backslashes are not doubled, so a cell holding a backslash and an "n" looks the same as an
// escaped line feed. The text is for display and cannot be decoded back.
std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\r') {
            out += "\\r";
            ++i;
        } else if (c < 0x80) {  // the other C0 controls and DEL
            out += "\\x";
            appendHexByte(out, c);
            ++i;
        } else if (const std::size_t length = utf8SequenceLength(text.substr(i)); length == 0) {
            out += "\\x";  // a byte outside well-formed UTF-8
            appendHexByte(out, c);
            ++i;
        } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            out += "\\u{";  // a C1 control, U+0080 to U+009F: 0x9B alone starts a terminal command
            appendHexByte(out, static_cast<unsigned char>(text[i + 1]));
            out += '}';
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

void writeResultText(OutputStream& out, const ResultRecord& result) {
    // The longest label is found first so that the values line up: with labels of 5 and 9 bytes
    // both are padded to 11.
    std::size_t labelWidth = 0;
    for (const Metric& metric : result.metrics) labelWidth = std::max(labelWidth, metric.label.size());
    for (const Metric& metric : result.metrics) {
        writePadded(out, metric.label, labelWidth + 2);
        out << visibleText(metric.value) << '\n';
    }
    out << '\n' << visibleText(result.summary) << "\n\n";
    // What the check left out stands right below the summary that it qualifies.
    for (const Notice& notice : result.notices) out << "Note: " << visibleText(notice.text.english()) << '\n';
    if (!result.notices.empty()) out << '\n';

    if (result.findings.empty()) {
        out << "No findings.\n";
        return;
    }
    out << "Findings (" << std::to_string(result.findings.size()) << ")\n";
    for (const Finding& finding : result.findings) {
        out << "  ";
        writePadded(out, severityName(finding.severity), kSeverityWidth);
        out << visibleText(finding.title) << '\n';
        if (!finding.detail.empty()) {
            out << "  ";
            // Padding an empty text puts the detail under its title, ten spaces in: two of indent
            // and eight for the severity column.
            writePadded(out, "", kSeverityWidth);
            out << visibleText(finding.detail) << '\n';
        }
    }
}

}  // namespace tallyvane::cli
