/*
 * Pairs each text key with the numbers that fill its placeholders, written as decimal strings, and
 * leaves translating to the caller.
 */
#include "results/results_view_texts.h"

#include "shell/screen_texts.h"

namespace tallyvane {

TemplatedText findingCountLine(std::size_t visibleFindings) {
    // At exactly 300 no finding is left out, so there is nothing to tell.
    if (visibleFindings <= kShownFindingLimit) return {};
    return {kFindingCountLine,
            {{"shown", std::to_string(kShownFindingLimit)}, {"total", std::to_string(visibleFindings)}}};
}

TemplatedText rowCountLine(std::size_t matchingRows) {
    if (matchingRows <= kShownRowLimit) return {};
    return {kRowCountLine.key, {{"shown", std::to_string(kShownRowLimit)}, {"total", std::to_string(matchingRows)}}};
}

TemplatedText severityChipLabel(Severity severity, std::size_t count) {
    // The severity's number picks the key, so kSeverityChips must keep the order of the enum.
    return {kSeverityChips[static_cast<std::size_t>(severity)], {{"count", std::to_string(count)}}};
}

TemplatedText tableChoiceText(std::string_view title, std::size_t rows) {
    return {kTableChoice, {{"table", std::string(title)}, {"rows", std::to_string(rows)}}};
}

}  // namespace tallyvane
