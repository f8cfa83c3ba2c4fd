// Reading a Translation file.
#include <nlohmann/json.hpp>

#include "shell/localisation.h"

namespace tallyvane {

namespace {

// The type test must come first, because get_ref throws for a value that is not a string.
[[nodiscard]] bool isNonEmptyText(const nlohmann::json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// The forms of a plural member; empty when none is usable.
[[nodiscard]] PluralForms pluralForms(const nlohmann::json& member) {
    PluralForms forms;
    for (const auto& [name, form] : member.items()) {
        const auto category = pluralCategoryFromName(name);
        // Unknown category names and empty forms are skipped, so one bad form does not cost the
        // others.
        if (category && isNonEmptyText(form)) forms.emplace(*category, form.get<std::string>());
    }
    return forms;
}

}  // namespace

Translations parseTranslations(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    Translations translations;
    if (!document.is_object()) return translations;  // also what a parse failure yields (discarded)
    // Strings go to `texts` and objects to `plurals`; numbers, arrays and empty strings are
    // ignored, which leaves those keys to the English fallback.
    for (const auto& [key, value] : document.items()) {
        if (isNonEmptyText(value)) {
            translations.texts.emplace(key, value.get<std::string>());
        } else if (value.is_object()) {
            // Storing an entry without forms would gain nothing, so the key is left out and
            // translatePluralWith does not find it.
            if (PluralForms forms = pluralForms(value); !forms.empty())
                translations.plurals.emplace(key, std::move(forms));
        }
    }
    return translations;
}

TranslationTable parseTranslationTable(std::string_view json) { return parseTranslations(json).texts; }

}  // namespace tallyvane
