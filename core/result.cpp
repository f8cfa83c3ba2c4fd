/*
 * Turns the enums of a result into fixed names and back, builds findings whose title agrees with
 * its parts, and tallies findings by kind. The switches have no default label, so a compiler can
 * warn when a new enumerator is not handled. The return after each switch serves a value outside
 * the enum.
 */
#include "core/result.h"

#include <utility>

#include "shell/translatable.h"

namespace tallyvane {

std::string_view severityName(Severity severity) {
    switch (severity) {
        case Severity::high: return "high";
        case Severity::medium: return "medium";
        case Severity::low: return "low";
        case Severity::info: return "info";
    }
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
    // The title is joined while `label` and `change` still hold their text; both are moved from
    // below. "E-02 Anna Berg" and "Gross pay up 20.0%" give "E-02 Anna Berg: Gross pay up 20.0%".
    // `kind` keeps its default `other`, so a caller sets another kind on the returned finding.
    finding.title = label + ": " + change.english();
    finding.detail = std::move(detail);
    finding.label = std::move(label);
    finding.change = std::move(change);
    return finding;
}

std::optional<Severity> severityFromName(std::string_view name) {
    for (const Severity s : {Severity::high, Severity::medium, Severity::low, Severity::info}) {
        // Names are compared exactly, so "high" is found but "High" gives none. A new severity
        // must also join the list above to be found.
        if (severityName(s) == name) return s;
    }
    return std::nullopt;
}

std::string_view findingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::newEmployee: return "new";
        case FindingKind::departed: return "departed";
        case FindingKind::payChange: return "pay";
        case FindingKind::bankChanged: return "bank";
        case FindingKind::sharedAccount: return "shared";
        case FindingKind::other: return "other";
    }
    return "other";
}

std::string_view findingKindLabel(FindingKind kind) {
    switch (kind) {
        case FindingKind::newEmployee: return translatable("New");
        case FindingKind::departed: return translatable("Departed");
        case FindingKind::payChange: return translatable("Pay change");
        case FindingKind::bankChanged: return translatable("Bank account changed");
        case FindingKind::sharedAccount: return translatable("Shared account");
        case FindingKind::other: return "";
    }
    return "";
}

FindingKindCounts countFindingKinds(const std::vector<Finding>& findings) {
    FindingKindCounts counts{};
    // The enumerator's value is the index, so kFindingKindCount must cover the highest one: two
    // `payChange` and one `other` give {0, 0, 2, 0, 0, 1}.
    for (const Finding& finding : findings) ++counts[static_cast<std::size_t>(finding.kind)];
    return counts;
}

}  // namespace tallyvane
