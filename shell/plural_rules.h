// Which plural form a count takes in a language: the Unicode CLDR plural categories for
// integers ("1 row", "2 rows"; Arabic has six forms, Russian three, Japanese one).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tallyvane {

enum class PluralCategory { zero, one, two, few, many, other };

[[nodiscard]] std::string_view pluralCategoryName(PluralCategory category);  // "zero", "one", ...
[[nodiscard]] std::optional<PluralCategory> pluralCategoryFromName(std::string_view name);

// The category of the count `n` in the language with this code ("ar", "ru"). A code that is
// not supported follows English.
[[nodiscard]] PluralCategory pluralCategory(std::string_view languageCode, std::uint64_t n);

// Every category that some count takes in the language, in category order: the forms a plural
// entry of its Translation file holds.
[[nodiscard]] std::vector<PluralCategory> pluralCategoriesOf(std::string_view languageCode);

}  // namespace tallyvane
