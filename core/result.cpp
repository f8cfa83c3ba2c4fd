/*
 * Converts severities and tones to their lower-case names, finds a severity by its name, and
 * assembles findings from their parts.
 */
#include "core/result.h"

#include <utility>

namespace tallyvane {

std::string_view severityName(Severity severity) {
    switch (severity) {
        case Severity::high: return "high";
        case Severity::medium: return "medium";
        case Severity::low: return "low";
        case Severity::info: return "info";
    }
    // Reached only by a value outside the enumeration.
    return "info";
}

std::string_view toneName(Tone tone) {
    switch (tone) {
        case Tone::neutral: return "neutral";
        case Tone::good: return "good";
        case Tone::warn: return "warn";
        case Tone::bad: return "bad";
    }
    return "neutral";
}

Finding labelledFinding(Severity severity, std::string label, TemplatedText change, std::string detail) {
    Finding finding;
    finding.severity = severity;
    // Must come before the moves below, which empty `label` and `change`.
    finding.title = label + ": " + change.english();
    finding.detail = std::move(detail);
    finding.label = std::move(label);
    finding.change = std::move(change);
    return finding;
}

std::optional<Severity> severityFromName(std::string_view name) {
    // Matching is exact, so "High" finds nothing. A new severity has to be added to this list too.
    for (const Severity s : {Severity::high, Severity::medium, Severity::low, Severity::info}) {
        if (severityName(s) == name) return s;
    }
    return std::nullopt;
}

}  // namespace tallyvane
