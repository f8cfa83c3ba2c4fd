/*
 * Looks up the counted texts by key and reads counts back out of placeholder values, by linear
 * search over short fixed lists.
 */
#include "shell/screen_texts.h"

#include <algorithm>
#include <array>

namespace tallyvane {

const std::vector<CountedText>& countedTexts() {
    static const std::vector<CountedText> texts = {kFileSummary, kFileSheetSummary, kSummary, kRowCountLine,
                                                   kSharedWithMore};
    return texts;
}

// The pointer leads into a static vector that is not changed, so callers may keep it.
const CountedText* findCountedText(std::string_view key) {
    for (const CountedText& text : countedTexts()) {
        if (key == text.key) return &text;
    }
    return nullptr;
}

std::optional<std::uint64_t> countIn(const PlaceholderValues& values, std::string_view name) {
    const auto value =
        std::find_if(values.begin(), values.end(), [name](const auto& entry) { return entry.first == name; });
    if (value == values.end() || value->second.empty() || value->second.front() == ',') return std::nullopt;
    std::uint64_t count = 0;
    for (const char c : value->second) {
        if (c == ',') continue;
        // The bound leaves room for one more digit: count * 10 + 9 still fits. "1,204" runs
        // through 1, 12, 120 and 1204.
        if (c < '0' || c > '9' || count > (UINT64_MAX - 9) / 10) return std::nullopt;
        count = count * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return count;
}

bool isNumberPlaceholder(std::string_view name) {
    // shownValues leaves the value of a name not listed here in its fixed form.
    static constexpr std::array<std::string_view, 12> kNames = {"n",       "count",     "changes", "previous",
                                                                "current", "threshold", "rows",    "shown",
                                                                "total",   "row",       "size",    "columns"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace tallyvane
