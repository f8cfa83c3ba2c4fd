// The CLDR plural rules for integers (v = 0, so n = i) of the supported languages.
#include "shell/plural_rules.h"

#include <array>

namespace tallyvane {
namespace {

using Rule = PluralCategory (*)(std::uint64_t n);

PluralCategory onlyOther(std::uint64_t) { return PluralCategory::other; }

// en, de, sw, tr, ur: "one" is 1 alone.
PluralCategory oneForOne(std::uint64_t n) { return n == 1 ? PluralCategory::one : PluralCategory::other; }

// bn, hi: "one" is 0 and 1 (i = 0 or n = 1).
PluralCategory oneForZeroAndOne(std::uint64_t n) { return n <= 1 ? PluralCategory::one : PluralCategory::other; }

// es: "one" is 1; "many" a non-zero multiple of a million ("un millón de filas").
PluralCategory spanish(std::uint64_t n) {
    if (n == 1) return PluralCategory::one;
    if (n != 0 && n % 1000000 == 0) return PluralCategory::many;
    return PluralCategory::other;
}

// fr, pt (Brazil): "one" is 0 and 1; "many" as in Spanish.
PluralCategory frenchAndPortuguese(std::uint64_t n) {
    if (n <= 1) return PluralCategory::one;
    if (n % 1000000 == 0) return PluralCategory::many;
    return PluralCategory::other;
}

// ru: by the last two digits; every integer is "one", "few" or "many".
PluralCategory russian(std::uint64_t n) {
    const std::uint64_t lastDigit = n % 10;
    const std::uint64_t lastTwo = n % 100;
    if (lastDigit == 1 && lastTwo != 11) return PluralCategory::one;
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralCategory::few;
    return PluralCategory::many;
}

// ar: 0, 1, 2 have forms of their own; then by the last two digits.
PluralCategory arabic(std::uint64_t n) {
    if (n == 0) return PluralCategory::zero;
    if (n == 1) return PluralCategory::one;
    if (n == 2) return PluralCategory::two;
    const std::uint64_t lastTwo = n % 100;
    if (lastTwo >= 3 && lastTwo <= 10) return PluralCategory::few;
    if (lastTwo >= 11) return PluralCategory::many;
    return PluralCategory::other;
}

struct LanguageRule {
    std::string_view code;
    Rule rule;
    // The categories the rule yields, as the translation check reads them: keep this text in
    // step with the rule (a test compares them).
    std::string_view categories;
};

constexpr std::array<LanguageRule, 17> kRules = {{
    {"en", oneForOne, "one other"},
    {"ar", arabic, "zero one two few many other"},
    {"bn", oneForZeroAndOne, "one other"},
    {"de", oneForOne, "one other"},
    {"es", spanish, "one many other"},
    {"fr", frenchAndPortuguese, "one many other"},
    {"hi", oneForZeroAndOne, "one other"},
    {"id", onlyOther, "other"},
    {"ja", onlyOther, "other"},
    {"ko", onlyOther, "other"},
    {"pt", frenchAndPortuguese, "one many other"},
    {"ru", russian, "one few many"},
    {"sw", oneForOne, "one other"},
    {"tr", oneForOne, "one other"},
    {"ur", oneForOne, "one other"},
    {"vi", onlyOther, "other"},
    {"zh", onlyOther, "other"},
}};

constexpr std::array<std::string_view, 6> kNames = {"zero", "one", "two", "few", "many", "other"};

const LanguageRule& ruleOf(std::string_view languageCode) {
    for (const LanguageRule& entry : kRules) {
        if (entry.code == languageCode) return entry;
    }
    return kRules.front();
}

}  // namespace

std::string_view pluralCategoryName(PluralCategory category) { return kNames[static_cast<std::size_t>(category)]; }

std::optional<PluralCategory> pluralCategoryFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<PluralCategory>(i);
    }
    return std::nullopt;
}

PluralCategory pluralCategory(std::string_view languageCode, std::uint64_t n) { return ruleOf(languageCode).rule(n); }

std::vector<PluralCategory> pluralCategoriesOf(std::string_view languageCode) {
    std::vector<PluralCategory> categories;
    std::string_view rest = ruleOf(languageCode).categories;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        categories.push_back(*pluralCategoryFromName(rest.substr(0, space)));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return categories;
}

}  // namespace tallyvane
