#include "cli/text_output.h"

#include <algorithm>
#include <string>

namespace tallyvane::cli {
namespace {

constexpr std::size_t kSeverityWidth = 8;  // "medium" and two spaces

void writePadded(OutputStream& out, std::string_view text, std::size_t width) {
    out << text;
    for (std::size_t i = text.size(); i < width; ++i) out << ' ';
}

}  // namespace

void writeResultText(OutputStream& out, const ResultRecord& result) {
    std::size_t labelWidth = 0;
    for (const Metric& metric : result.metrics) labelWidth = std::max(labelWidth, metric.label.size());
    for (const Metric& metric : result.metrics) {
        writePadded(out, metric.label, labelWidth + 2);
        out << metric.value << '\n';
    }
    out << '\n' << result.summary << "\n\n";

    if (result.findings.empty()) {
        out << "No findings.\n";
        return;
    }
    out << "Findings (" << std::to_string(result.findings.size()) << ")\n";
    for (const Finding& finding : result.findings) {
        out << "  ";
        writePadded(out, severityName(finding.severity), kSeverityWidth);
        out << finding.title << '\n';
        if (!finding.detail.empty()) {
            out << "  ";
            writePadded(out, "", kSeverityWidth);
            out << finding.detail << '\n';
        }
    }
}

}  // namespace tallyvane::cli
