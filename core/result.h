// What an analysis yields: findings with severities, summary figures and result tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// Declaration order is rank: high is the most urgent.
enum class Severity { high, medium, low, info };

// How a metric's value is coloured.
enum class Tone { neutral, good, warn, bad };

[[nodiscard]] std::string_view severityName(Severity severity);  // "high", "medium", ...
[[nodiscard]] std::string_view toneName(Tone tone);              // "neutral", "good", ...
[[nodiscard]] std::optional<Severity> severityFromName(std::string_view name);

struct Finding {
    Severity severity = Severity::info;
    std::string title;
    std::string detail;
    friend bool operator==(const Finding&, const Finding&) = default;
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
    std::string summary;
    std::vector<Finding> findings;  // ordered by severity rank
    std::vector<ResultTable> tables;
    friend bool operator==(const ResultRecord&, const ResultRecord&) = default;
};

}  // namespace tallyvane
