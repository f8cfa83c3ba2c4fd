// Placeholder substitution and the table lookup behind tr.
#include "shell/localisation.h"

#include <optional>

#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

[[nodiscard]] bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces every occurrence of `from`, left to right; inserted text is not searched again.
[[nodiscard]] std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // `from` must not be empty, as `start` would then stop advancing and the loop would not end.
    // The callers' patterns contain at least the braces.
    std::string out;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        out.append(text, start, found - start);
        out += to;
        start = found + from.size();
    }
    out.append(text, start);
    return out;
}

// A half-open range: `end` is the index just after the last character of the number.
struct NumberMatch {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The first run of a digit followed by digits, commas and periods.
[[nodiscard]] std::optional<NumberMatch> firstNumber(const std::string& text) {
    // A minus sign is not part of the run, so it stays in the key: "-5%" is looked up as "-{n}%".
    std::size_t begin = 0;
    while (begin < text.size() && !isDigit(text[begin])) ++begin;
    if (begin == text.size()) return std::nullopt;
    std::size_t end = begin + 1;
    while (end < text.size() && (isDigit(text[end]) || text[end] == ',' || text[end] == '.')) ++end;
    return NumberMatch{begin, end};
}

}  // namespace

// A placeholder for which no value is given stays in the text with its braces.
std::string substitutePlaceholders(const std::string& text, const PlaceholderValues& values) {
    std::string result = text;
    for (const auto& [name, value] : values) result = replaceAll(result, "{" + name + "}", value);
    return result;
}

// Tries the exact text first, then the number rule, and falls back to the text itself, so a
// missing translation shows as English.
std::string translateWith(const TranslationTable& table, const std::string& text, const PlaceholderValues& values) {
    if (const auto found = table.find(text); found != table.end()) {
        return substitutePlaceholders(found->second, values);
    }
    // Texts that carry a number in place ("Gross pay up 20.0%") are keyed with "{n}".
    if (values.empty() && !table.empty()) {
        if (const auto number = firstNumber(text)) {
            // "Gross pay up 20.0%" becomes the key "Gross pay up {n}%", and "20.0" is put back
            // into the translation as written. Only the first number is replaced, so a key for a
            // text with two numbers must contain the second literally.
            const std::string key = text.substr(0, number->begin) + "{n}" + text.substr(number->end);
            if (const auto found = table.find(key); found != table.end()) {
                return replaceAll(found->second, "{n}", text.substr(number->begin, number->end - number->begin));
            }
        }
    }
    return substitutePlaceholders(text, values);
}

// `count` only selects the wording; the number the user sees has to be among `values`.
std::string translatePluralWith(const Translations& translations, std::string_view languageCode, const std::string& key,
                                std::uint64_t count, const PlaceholderValues& values) {
    const CountedText* counted = findCountedText(key);
    // A zero with a wording of its own is looked up among the plain texts, ahead of any plural
    // form.
    if (count == 0 && counted && counted->none) return translateWith(translations.texts, counted->none, values);
    if (const auto entry = translations.plurals.find(key); entry != translations.plurals.end()) {
        const PluralForms& forms = entry->second;
        auto form = forms.find(pluralCategory(languageCode, count));
        // A language file may lack the category for this count. `other` stands in for it, and if
        // that is absent too, the English wording below is used.
        if (form == forms.end()) form = forms.find(PluralCategory::other);
        if (form != forms.end()) return substitutePlaceholders(form->second, values);
    }
    // `englishOne` is true only when `counted` is set, which makes the dereference in the next
    // line valid.
    const bool englishOne = counted && pluralCategory("en", count) == PluralCategory::one;
    return substitutePlaceholders(englishOne ? counted->englishOne : key, values);
}

}  // namespace tallyvane
