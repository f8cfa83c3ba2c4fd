/*
 * Builds the short texts of the results view from counts; the two count lines stay empty until
 * their limit is exceeded.
 */
#include "results/results_view_texts.h"

namespace tallyvane {

std::string findingCountLine(std::size_t visibleFindings) {
    // Exactly 300 findings are all shown, so the line starts at 301.
    if (visibleFindings <= kShownFindingLimit) return {};
    return "Showing " + std::to_string(kShownFindingLimit) + " of " + std::to_string(visibleFindings) +
           ". The printable report lists them all.";
}

std::string rowCountLine(std::size_t matchingRows) {
    if (matchingRows <= kShownRowLimit) return {};
    return "Showing " + std::to_string(kShownRowLimit) + " of " + std::to_string(matchingRows) +
           " rows. Export the CSV for all of them.";
}

std::string severityChipLabel(Severity severity, std::size_t count) {
    std::string label(severityName(severity));
    // Shifts an ASCII letter to upper case, `h` to `H`; the name must start with a to z.
    if (!label.empty()) label[0] = static_cast<char>(label[0] - 'a' + 'A');
    return label + " " + std::to_string(count);
}

std::string tableChoiceText(std::string_view title, std::size_t rows) {
    return std::string(title) + " (" + std::to_string(rows) + ")";
}

}  // namespace tallyvane
