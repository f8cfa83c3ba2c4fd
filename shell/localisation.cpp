// The process-wide localisation state: the hook, the table, the current language.
#include "shell/localisation.h"

#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

[[nodiscard]] std::string translationAssetKey(const std::string& code) { return "assets/l10n/" + code + ".json"; }

// Calling an empty std::function throws, so this check is what lets callers pass no callback.
void finish(const std::function<void()>& done) {
    if (done) done();
}

}  // namespace

// The table starts empty rather than null because translatePlural() dereferences it, even before
// init().
Localisation::Localisation() : hook_(&substitutePlaceholders), table_(std::make_shared<const Translations>()) {}

// Ready means that init() was called, not that the saved language has arrived: with a store, that
// waits for the read's callback. The services are stored first because the loading below uses
// them.
void Localisation::init(LocalisationServices services, std::function<void()> done) {
    hook_ = &translate;
    ready_ = true;
    services_ = services;

    // The saved code wins, then the system's language, then "en". The closure holds `this`, so the
    // object must still exist when the store answers.
    auto loadCode = [this, done = std::move(done)](const std::optional<std::string>& saved) {
        // A saved code is taken as it stands; loadLanguage resolves it.
        const std::string code =
            saved ? *saved : (services_.locales ? detectSystemLanguage(*services_.locales) : std::string("en"));
        loadLanguage(code, done);
    };
    if (services_.store) {
        services_.store->read(kLanguageSettingKey, std::move(loadCode));
    } else {
        loadCode(std::nullopt);
    }
}

// For English, without assets or when the file cannot be read, the table stays empty, yet the
// resolved code still becomes the current language.
void Localisation::loadLanguage(const std::string& code, std::function<void()> done) {
    hook_ = &translate;
    const std::string& resolved = resolveLanguage(code).code;
    Translations table;
    if (resolved != "en" && services_.assets) {
        if (const auto text = services_.assets->readText(translationAssetKey(resolved))) {
            table = parseTranslations(*text);
        }
    }
    // The table first, so observers of the language already find the new texts.
    table_ = std::make_shared<const Translations>(std::move(table));
    currentLanguage_.set(resolved);
    finish(done);
}

// Saves the resolved code, not the one asked for: an unknown "xx" is stored as "en". With a store,
// `done` waits for the write to report back.
void Localisation::setLanguage(const std::string& code, std::function<void()> done) {
    loadLanguage(code, [this, done = std::move(done)] {
        if (!services_.store) {
            finish(done);
            return;
        }
        // A failed write is ignored: the language holds for this run.
        services_.store->write(kLanguageSettingKey, currentLanguage_.get(), [done](bool) { finish(done); });
    });
}

Localisation& localisation() {
    static Localisation state;
    return state;
}

// Assigns a fresh state into the same object, so references from localisation() stay valid while
// the services, table and language are dropped.
void resetLocalisation() { localisation() = Localisation(); }

// Going through the hook lets this work before init(), when no table is in use yet.
std::string tr(const std::string& text, const PlaceholderValues& values) { return localisation().hook()(text, values); }

// The hook's target once a language is loaded; it looks up the table on each call, so a language
// change shows in the next text.
std::string translate(const std::string& text, const PlaceholderValues& values) {
    return translateWith(localisation().table(), text, values);
}

// Reads the table directly instead of going through the hook, and passes the language code along
// with the count to choose the form.
std::string Localisation::translatePlural(const std::string& key, std::uint64_t count,
                                          const PlaceholderValues& values) const {
    return translatePluralWith(*table_, currentLanguageCode(), key, count, values);
}

// The count is read from `values`, but only `shownValues` go into the text, so direction marks
// around a shown number cannot upset the choice of plural. A counted key whose count cannot be
// read is handled like a plain text.
std::string Localisation::translateTemplated(const std::string& key, const PlaceholderValues& values,
                                             const PlaceholderValues& shownValues) const {
    if (const CountedText* counted = findCountedText(key)) {
        if (const auto count = countIn(values, counted->count)) return translatePlural(key, *count, shownValues);
    }
    return hook_(key, shownValues);
}

std::string trPlural(const std::string& key, std::uint64_t count, const PlaceholderValues& values) {
    return localisation().translatePlural(key, count, values);
}

std::string trTemplated(const std::string& key, const PlaceholderValues& values) {
    return localisation().translateTemplated(key, values, values);
}

std::string trTemplated(const std::string& key, const PlaceholderValues& values, const PlaceholderValues& shownValues) {
    return localisation().translateTemplated(key, values, shownValues);
}

void initLocalisation(LocalisationServices services, std::function<void()> done) {
    localisation().init(services, std::move(done));
}

void loadLanguage(const std::string& code, std::function<void()> done) {
    localisation().loadLanguage(code, std::move(done));
}

void setLanguage(const std::string& code, std::function<void()> done) {
    localisation().setLanguage(code, std::move(done));
}

Observable<std::string>& currentLanguage() { return localisation().currentLanguage(); }

bool localisationReady() { return localisation().ready(); }

}  // namespace tallyvane
