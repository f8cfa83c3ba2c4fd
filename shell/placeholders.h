// Named placeholders in a text: "Version {v} is ready" with {{"v", "1.0.4"}}.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tallyvane {

// Placeholder name -> value text, in order: {{"v", "1.0.4"}, {"cur", "1.0.3"}}.
using PlaceholderValues = std::vector<std::pair<std::string, std::string>>;

// Replaces every "{name}" by its value, entry by entry, each on the previous result.
[[nodiscard]] std::string substitutePlaceholders(const std::string& text, const PlaceholderValues& values);

}  // namespace tallyvane
