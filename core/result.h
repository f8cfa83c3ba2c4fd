// What an analysis yields: findings with severities, summary figures and result tables.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/placeholders.h"

namespace tallyvane {

// Declaration order is rank: high is the most urgent.
enum class Severity { high, medium, low, info };

// How a metric's value is coloured.
enum class Tone { neutral, good, warn, bad };

// What a finding is about, so that a screen can filter findings by it. `other` is a finding of
// none of these kinds.
enum class FindingKind { newEmployee, departed, payChange, bankChanged, sharedAccount, other };
inline constexpr std::size_t kFindingKindCount = 6;

[[nodiscard]] std::string_view severityName(Severity severity);  // "high", "medium", ...
[[nodiscard]] std::string_view toneName(Tone tone);              // "neutral", "good", ...
[[nodiscard]] std::optional<Severity> severityFromName(std::string_view name);
[[nodiscard]] std::string_view findingKindName(
    FindingKind kind);  // "new", "departed", "pay", "bank", "shared", "other"
// The English text that names a kind on a screen, a translation key: "Pay change"; the empty
// text for `other`, which a screen does not offer as a choice.
[[nodiscard]] std::string_view findingKindLabel(FindingKind kind);

// A text that a screen translates as a whole: an English key with named placeholders, and
// their values, which stay as they are in every language. {"Gross pay up {n}%", {{"n", "20.0"}}}
// reads "Gross pay up 20.0%" in English.
struct TemplatedText {
    std::string key;
    PlaceholderValues values;

    // The text with its placeholders filled, as the exports write it.
    [[nodiscard]] std::string english() const { return substitutePlaceholders(key, values); }
    friend bool operator==(const TemplatedText&, const TemplatedText&) = default;
};

// `title` and `detail` are written by the exports as they stand. A screen shows the title in
// its parts: `label`, unchanged, ": " and `change`, translated.
struct Finding {
    Severity severity = Severity::info;
    std::string title;     // label + ": " + change in English
    std::string detail;    // the values involved, in no language
    std::string label;     // whom the finding is about, "E-02 Anna Berg"
    TemplatedText change;  // what was found
    FindingKind kind = FindingKind::other;
    friend bool operator==(const Finding&, const Finding&) = default;
};

// A finding about `label`, titled "<label>: <change in English>".
[[nodiscard]] Finding labelledFinding(Severity severity, std::string label, TemplatedText change, std::string detail);

// How many findings there are of each kind, indexed by FindingKind.
using FindingKindCounts = std::array<std::size_t, kFindingKindCount>;
[[nodiscard]] FindingKindCounts countFindingKinds(const std::vector<Finding>& findings);

// Something the check left out or could not read, shown beside the summary. Notices are no
// findings: the exports do not write them.
enum class NoticeTopic { bankNotChecked, unreadableGross };

struct Notice {
    NoticeTopic topic = NoticeTopic::bankNotChecked;
    std::string slot;    // the input slot it concerns ("prev", "cur"); empty when it concerns none
    TemplatedText text;  // the sentence, for a screen to translate
    friend bool operator==(const Notice&, const Notice&) = default;
};

struct Metric {
    std::string label;
    std::string value;
    Tone tone = Tone::neutral;
    friend bool operator==(const Metric&, const Metric&) = default;
};

struct ResultTable {
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::optional<Severity>> rowSeverities;  // one per row
    friend bool operator==(const ResultTable&, const ResultTable&) = default;
};

struct ResultRecord {
    std::vector<Metric> metrics;
    std::string summary;            // as the exports write it
    std::vector<Finding> findings;  // ordered by severity rank
    std::vector<ResultTable> tables;
    // The summary as a screen translates it; its English is `summary`.
    TemplatedText translatableSummary;
    // What the check left out or could not read, in the order a screen shows them.
    std::vector<Notice> notices;
    friend bool operator==(const ResultRecord&, const ResultRecord&) = default;
};

}  // namespace tallyvane
