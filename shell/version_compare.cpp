// Comparing a published version text with this program's version.
#include <array>
#include <charconv>
#include <cstdint>

#include "shell/update_check.h"

#ifndef TALLYVANE_VERSION
#error "TALLYVANE_VERSION must be defined by the build"
#endif

namespace tallyvane {
namespace {

using VersionNumbers = std::array<std::int64_t, 3>;

// A whole number, or 0 for anything else ("", "0-beta", "v1").
[[nodiscard]] std::int64_t wholeNumberOr0(std::string_view part) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return (error == std::errc() && end == part.data() + part.size() && !part.empty()) ? value : 0;
}

// The first three parts of a version split at "." and "+"; missing parts are 0.
[[nodiscard]] VersionNumbers versionNumbers(std::string_view text) {
    VersionNumbers numbers{0, 0, 0};
    std::size_t start = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto end = text.find_first_of(".+", start);
        numbers[i] = wholeNumberOr0(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return numbers;
}

}  // namespace

std::string_view currentVersion() { return TALLYVANE_VERSION; }

bool isNewerVersion(std::string_view text) { return versionNumbers(text) > versionNumbers(currentVersion()); }

}  // namespace tallyvane
