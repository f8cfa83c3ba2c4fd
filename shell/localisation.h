// Localisation: the supported languages, the translation call every screen passes its
// texts through, loading a language's Translation table and saving the user's choice.
//
// English source texts are the translation keys. The process-wide state (the hook, the
// table, the current language) lives in one Localisation object, `localisation()`;
// everything here runs on the interface thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shell/observable.h"
#include "shell/placeholders.h"
#include "shell/platform.h"
#include "shell/plural_rules.h"

namespace tallyvane {

struct Language {
    std::string code;        // two-letter code, "en"
    std::string nativeName;  // the language's name in itself, "Deutsch"
    bool rightToLeft = false;
};

// The 17 languages in menu order; the first, English, is the fallback.
[[nodiscard]] const std::vector<Language>& supportedLanguages();

// The supported language with exactly this code (case-sensitive), else English.
[[nodiscard]] const Language& resolveLanguage(std::string_view code);

// English source text -> translated text.
using TranslationTable = std::unordered_map<std::string, std::string>;
// The forms of a counted text in one language, by plural category.
using PluralForms = std::map<PluralCategory, std::string>;
// English key of a counted text ("{rows} rows") -> its forms.
using PluralTable = std::unordered_map<std::string, PluralForms>;

// What a Translation file holds: plain texts, and counted texts, whose member is an object of
// forms by category name: "{rows} rows": {"one": "{rows} Zeile", "other": "{rows} Zeilen"}.
struct Translations {
    TranslationTable texts;
    PluralTable plurals;
};
using TranslationHook = std::function<std::string(const std::string& text, const PlaceholderValues& values)>;

// Translation through a given table: the text itself, or for a text without values the key
// with its first number replaced by "{n}"; then the placeholders are filled.
[[nodiscard]] std::string translateWith(const TranslationTable& table, const std::string& text,
                                        const PlaceholderValues& values);

// The table of a Translation file: every member with a non-empty text value. Empty when
// the text is not JSON or its top level is not an object.
[[nodiscard]] TranslationTable parseTranslationTable(std::string_view json);
// The same table and the plural entries: every member that is an object with at least one
// non-empty text under a category name ("one", "other"); other members of it are ignored.
[[nodiscard]] Translations parseTranslations(std::string_view json);

// A counted text through given translations: the form of `count` in the language, its
// placeholders filled. Without an entry for `key` the English form: the counted text's
// (screen_texts.h) "one" form for 1, else `key`. For a count of 0, a counted text with a
// sentence of its own for none is that sentence, translated.
[[nodiscard]] std::string translatePluralWith(const Translations& translations, std::string_view languageCode,
                                              const std::string& key, std::uint64_t count,
                                              const PlaceholderValues& values);

// The language part of a locale tag in its current form ("fr-CA" -> "fr", "in" -> "id").
[[nodiscard]] std::string languageOfLocale(std::string_view localeTag);

// The first of the system's preferred languages that is supported, else "en".
[[nodiscard]] std::string detectSystemLanguage(SystemLocales& locales);

// The services localisation uses; they must live as long as the process-wide state uses them.
struct LocalisationServices {
    AssetReader* assets = nullptr;
    SystemLocales* locales = nullptr;
    ProtectedStore* store = nullptr;
};

// The process-wide localisation state.
class Localisation {
public:
    Localisation();

    [[nodiscard]] Observable<std::string>& currentLanguage() { return currentLanguage_; }
    [[nodiscard]] const std::string& currentLanguageCode() const { return currentLanguage_.get(); }
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] const TranslationTable& table() const { return table_->texts; }
    [[nodiscard]] const Translations& translations() const { return *table_; }
    [[nodiscard]] const TranslationHook& hook() const { return hook_; }
    void setHook(TranslationHook hook) { hook_ = std::move(hook); }

    // A counted text in the current language (translatePluralWith these translations).
    [[nodiscard]] std::string translatePlural(const std::string& key, std::uint64_t count,
                                              const PlaceholderValues& values) const;
    // A key and values as the core stores them, as trTemplated below.
    [[nodiscard]] std::string translateTemplated(const std::string& key, const PlaceholderValues& values,
                                                 const PlaceholderValues& shownValues) const;

    // Installs translate, sets ready, keeps the store, reads the saved choice (else detects
    // the system language) and loads that language; `done` runs when it is loaded.
    void init(LocalisationServices services, std::function<void()> done = {});
    // Installs translate, replaces the table by the resolved language's, then sets the
    // current language; `done` runs after that.
    void loadLanguage(const std::string& code, std::function<void()> done = {});
    // Loads the language, then saves the current language under "ow.lang.v1" when the
    // store is known (a failing write is ignored); `done` runs when saving has finished.
    void setLanguage(const std::string& code, std::function<void()> done = {});

private:
    TranslationHook hook_;
    std::shared_ptr<const Translations> table_;
    Observable<std::string> currentLanguage_{"en"};
    bool ready_ = false;
    LocalisationServices services_;
};

inline constexpr const char* kLanguageSettingKey = "ow.lang.v1";

// The process-wide state.
[[nodiscard]] Localisation& localisation();
// Puts the process-wide state back as it is before initLocalisation (tests only).
void resetLocalisation();

// The one call through which screens pass a user-visible text: the Translation hook.
[[nodiscard]] std::string tr(const std::string& text, const PlaceholderValues& values = {});
// The hook's content after start-up: translateWith the process-wide table.
[[nodiscard]] std::string translate(const std::string& text, const PlaceholderValues& values);
// A counted text in the current language: translatePluralWith the process-wide translations.
//     trPlural("{rows} rows", 1, {{"rows", "1"}})  // "1 row" in English, "1 Zeile" in German
[[nodiscard]] std::string trPlural(const std::string& key, std::uint64_t count, const PlaceholderValues& values = {});
// A text with its values as the core stores it (a TemplatedText's key and values): trPlural
// for a counted text whose count placeholder holds a count ("7", "1,204"), else tr. The count
// is read from `values`; the text is filled with `shownValues` when given (the same values in
// the language's number format, say), else with `values`.
[[nodiscard]] std::string trTemplated(const std::string& key, const PlaceholderValues& values);
[[nodiscard]] std::string trTemplated(const std::string& key, const PlaceholderValues& values,
                                      const PlaceholderValues& shownValues);

// Shorthands for the process-wide state.
void initLocalisation(LocalisationServices services, std::function<void()> done = {});
void loadLanguage(const std::string& code, std::function<void()> done = {});
void setLanguage(const std::string& code, std::function<void()> done = {});
[[nodiscard]] Observable<std::string>& currentLanguage();
[[nodiscard]] bool localisationReady();

}  // namespace tallyvane
