// Localisation: placeholders, table lookups, Translation files, the choice of language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_services.h"
#include "shell/localisation.h"
#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

using testing::FakeAssets;
using testing::FakeLocales;
using testing::FakeStore;

TEST(SupportedLanguages, SeventeenInMenuOrderWithEnglishAsFallback) {
    std::string codes;
    std::string rightToLeft;
    for (const auto& language : supportedLanguages()) {
        // Each code is followed by a space, so the joined string checks the order and the number
        // of languages in one comparison.
        codes += language.code + " ";
        if (language.rightToLeft) rightToLeft += language.code;
    }
    EXPECT_EQ(codes, "en ar bn de es fr hi id ja ko pt ru sw tr ur vi zh ");
    // Joined without a space: "ar" and then "ur".
    EXPECT_EQ(rightToLeft, "arur");
    EXPECT_EQ(resolveLanguage("de").nativeName, "Deutsch");
    EXPECT_EQ(resolveLanguage("vi").nativeName, "Tiếng Việt");
    EXPECT_EQ(resolveLanguage("ar").nativeName, "العربية");
    // The files are Brazilian Portuguese and Simplified Chinese, and the menu says so.
    EXPECT_EQ(resolveLanguage("pt").nativeName, "Português (Brasil)");
    EXPECT_EQ(resolveLanguage("zh").nativeName, "简体中文");
    // Codes are matched exactly, so the upper-case "DE" is not taken for German. Region tags are
    // cut by detectSystemLanguage, not here.
    for (const char* unsupported : {"DE", "xx", "", "en-US"}) {
        EXPECT_EQ(resolveLanguage(unsupported).code, "en") << unsupported;
    }
}

TEST(SubstitutePlaceholders, FillsEachNamedValueInOrder) {
    struct Case {
        const char* name;
        std::string text;
        PlaceholderValues values;
        std::string expected;
    };
    // Values are applied in the order of the list, each to the whole text left by the one before.
    // With a = "{b}" and then b = "B", "{a}" becomes "{b}" and then "B". With b first, there is no
    // "{b}" to replace yet, so the later "{b}" stays. Text just inserted for a name is not
    // searched for that same name, so a = "{a}{a}" ends after one pass.
    const Case cases[] = {
        {"two values",
         "Version {v} is ready (you have {cur}).",
         {{"v", "1.0.4"}, {"cur", "1.0.3"}},
         "Version 1.0.4 is ready (you have 1.0.3)."},
        {"every occurrence", "{n} of {n}", {{"n", "3"}}, "3 of 3"},
        {"placeholder without a value stays", "{a} and {b}", {{"a", "x"}}, "x and {b}"},
        {"value without a placeholder changes nothing", "plain", {{"a", "x"}}, "plain"},
        {"each entry works on the previous result", "{a}", {{"a", "{b}"}, {"b", "B"}}, "B"},
        {"an earlier entry does not see later insertions", "{a}", {{"b", "B"}, {"a", "{b}"}}, "{b}"},
        {"inserted text is not searched again", "{a}", {{"a", "{a}{a}"}}, "{a}{a}"},
        {"no values", "{v}", {}, "{v}"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(substitutePlaceholders(row.text, row.values), row.expected) << row.name;
    }
}

TEST(TranslateWith, LooksUpTheTextThenItsNumberForm) {
    // Keys with {n} serve texts that already contain their number; {v} is an ordinary placeholder,
    // filled from the values.
    const TranslationTable french = {
        {"Update", "Mettre à jour"},
        {"Version {v}", "Version {v} disponible"},
        {"Gross pay up {n}%", "Salaire brut en hausse de {n} %"},
        {"Rows read: {n}", "Lignes lues : {n}"},
        {"Between {n} and 5", "Entre {n} et 5"},
        {"Paid {n}", "Payé {n}"},
    };
    struct Case {
        const char* name;
        std::string text;
        PlaceholderValues values;
        std::string expected;
    };
    // A text not found as it stands is tried again with its first number replaced by {n}: "Gross
    // pay up 20.0%" looks up "Gross pay up {n}%" and puts "20.0" into the translation. Periods and
    // commas count as part of the number, so "3." goes back in with its period. "Between 7 and 6"
    // gives the key "Between {n} and 6", which the table lacks, so the text is shown unchanged.
    const Case cases[] = {
        {"found unchanged", "Update", {}, "Mettre à jour"},
        {"found, then placeholders filled", "Version {v}", {{"v", "1.0.4"}}, "Version 1.0.4 disponible"},
        {"number form", "Gross pay up 20.0%", {}, "Salaire brut en hausse de 20.0 %"},
        {"trailing period taken with the number", "Rows read: 3.", {}, "Lignes lues : 3."},
        {"grouped number kept as it stood", "Rows read: 1,204,5", {}, "Lignes lues : 1,204,5"},
        {"only the first number counts", "Between 1,200.50 and 5", {}, "Entre 1,200.50 et 5"},
        {"second number stays in the key", "Between 7 and 6", {}, "Between 7 and 6"},
        {"texts with values are never looked up by number", "Paid 20", {{"x", "1"}}, "Paid 20"},
        {"absent text shown as is with placeholders filled", "Hello {who}", {{"who", "Ann"}}, "Hello Ann"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(translateWith(french, row.text, row.values), row.expected) << row.name;
    }
    // Just the first 7 is replaced in the key, giving "{n} or 7", but the translation has {n}
    // twice and both are filled.
    EXPECT_EQ(translateWith({{"{n} or 7", "{n} ou {n}"}}, "7 or 7", {}), "7 ou 7")
        << "every {n} of the translation gets the number";
}

// An empty table is how English is represented: the source texts are the English ones.
TEST(TranslateWith, EnglishFindsNothingButStillFillsPlaceholders) {
    EXPECT_EQ(translateWith({}, "Update", {}), "Update");
    EXPECT_EQ(translateWith({}, "Gross pay up 20.0%", {}), "Gross pay up 20.0%");
    EXPECT_EQ(translateWith({}, "Version {v}", {{"v", "2"}}), "Version 2");
}

TEST(ParseTranslationTable, KeepsNonEmptyTextMembersOfATopLevelObject) {
    // Empty texts are dropped so that an untranslated entry shows the English text and not a
    // blank. The \n here is a JSON escape within a raw string, so key and value hold a real line
    // break after parsing.
    const auto table = parseTranslationTable(
        R"({"Update": "Aktualisieren", "Later": "", "Rows": 3, "Nested": {"a": "b"}, "List": ["x"],
            "Line\nbreak {v}": "Zeilen\numbruch {v}", "Null": null})");
    EXPECT_EQ(table, (TranslationTable{{"Update", "Aktualisieren"}, {"Line\nbreak {v}", "Zeilen\numbruch {v}"}}));

    struct Case {
        const char* name;
        std::string json;
    };
    // A file that cannot be used gives an empty table and no exception, which leaves the interface
    // in English.
    const Case broken[] = {
        {"top-level list", R"(["Update", "Aktualisieren"])"},
        {"top-level text", R"("Update")"},
        {"invalid JSON", R"({"Update": "Aktualisieren",)"},
        {"not UTF-8", "{\"Update\": \"Aktualisieren\xFF\"}"},
        {"empty", ""},
    };
    for (const auto& row : broken) EXPECT_TRUE(parseTranslationTable(row.json).empty()) << row.name;
}

TEST(ParseTranslations, KeepsPluralEntriesByCategoryBesideThePlainTexts) {
    // An object value is read as plural forms. "lots" is not a plural category and is dropped.
    // "Only empty forms" has an empty text and a number, so no form is left and the entry
    // disappears from both tables.
    const Translations translations = parseTranslations(
        R"({"Update": "Aktualisieren", "{rows} rows": {"one": "{rows} Zeile", "other": "{rows} Zeilen", "lots": "x"},
            "Only empty forms": {"one": "", "other": 2}, "Plain": "Schlicht"})");
    EXPECT_EQ(translations.texts, (TranslationTable{{"Update", "Aktualisieren"}, {"Plain", "Schlicht"}}));
    EXPECT_EQ(translations.plurals,
              (PluralTable{
                  {"{rows} rows", {{PluralCategory::one, "{rows} Zeile"}, {PluralCategory::other, "{rows} Zeilen"}}}}));
    EXPECT_TRUE(parseTranslations(R"(["x"])").plurals.empty());
}

TEST(TranslatePluralWith, PicksTheFormOfTheCountInTheLanguage) {
    // Arabic uses all six plural categories, so each of them can be reached by a count below.
    Translations arabic;
    arabic.plurals["{file} · {rows} rows"] = {
        {PluralCategory::zero, "{file} · لا صفوف"},    {PluralCategory::one, "{file} · صف واحد"},
        {PluralCategory::two, "{file} · صفان"},        {PluralCategory::few, "{file} · {rows} صفوف"},
        {PluralCategory::many, "{file} · {rows} صفًا"}, {PluralCategory::other, "{file} · {rows} صف"}};
    // Lacks the form for one on purpose, to test the fallback.
    Translations german;
    german.plurals["{file} · {rows} rows"] = {{PluralCategory::other, "{file} · {rows} Zeilen"}};
    struct Case {
        const char* name;
        // A reference, so the translations must be declared before the cases and outlive them.
        const Translations& translations;
        const char* language;
        std::uint64_t count;
        std::string expected;
    };
    // Has no entries; the English forms "1 row" and "0 rows" come from the program itself.
    const Translations english;
    // In Arabic 3 is "few", 11 is "many" and 100 is "other". A missing form is looked for under
    // "other" of the same language first, so German shows "1 Zeilen". Without an entry for the
    // text at all, the English form is used, even though the language is "fr".
    const Case cases[] = {
        {"English one", english, "en", 1, "a.csv · 1 row"},
        {"English other", english, "en", 0, "a.csv · 0 rows"},
        {"Arabic zero", arabic, "ar", 0, "a.csv · لا صفوف"},
        {"Arabic two", arabic, "ar", 2, "a.csv · صفان"},
        {"Arabic few", arabic, "ar", 3, "a.csv · 3 صفوف"},
        {"Arabic many", arabic, "ar", 11, "a.csv · 11 صفًا"},
        {"Arabic other", arabic, "ar", 100, "a.csv · 100 صف"},
        {"a missing form falls back to other", german, "de", 1, "a.csv · 1 Zeilen"},
        {"a missing entry falls back to English", english, "fr", 1, "a.csv · 1 row"},
    };
    for (const Case& c : cases) {
        // The count goes in twice: as a number to choose the form, and as text to fill {rows}.
        const PlaceholderValues values = {{"file", "a.csv"}, {"rows", std::to_string(c.count)}};
        EXPECT_EQ(translatePluralWith(c.translations, c.language, "{file} · {rows} rows", c.count, values), c.expected)
            << c.name;
    }
}

TEST(TranslatePluralWith, NoChangesAtAllHaveASentenceOfTheirOwn) {
    const PlaceholderValues values = {{"previous", "1.00"}, {"current", "2.00"}, {"changes", "0"}, {"threshold", "10"}};
    Translations german;
    // The sentence for zero is an ordinary text under a key of its own and not a plural form, so
    // it is found in `texts`.
    german.texts[kSummary.none] = "Von {previous} auf {current}; nichts über {threshold} %.";
    // The count 0 selects that sentence before plural categories are considered.
    EXPECT_EQ(translatePluralWith(german, "de", kSummary.key, 0, values), "Von 1.00 auf 2.00; nichts über 10 %.");
    // Comparing the first 70 characters is enough to tell the sentence for zero from the counted
    // ones.
    EXPECT_EQ(translatePluralWith({}, "en", kSummary.key, 0, values).substr(0, 70),
              "Gross payroll went from 1.00 to 2.00. No changes need a look: no new o");
    const PlaceholderValues one = {{"previous", "1.00"}, {"current", "2.00"}, {"changes", "1"}, {"threshold", "10"}};
    // The singular "change needs" shows that a count of 1 takes the form for one.
    EXPECT_NE(translatePluralWith({}, "en", kSummary.key, 1, one).find(" 1 change needs a look: "), std::string::npos);
}

TEST(TrTemplated, ChoosesTheFormByTheCountPlaceholderOfACountedText) {
    // trTemplated uses the process-wide language, which must be English here whatever ran before.
    resetLocalisation();
    EXPECT_EQ(trTemplated("{file} · {rows} rows", {{"file", "a.csv"}, {"rows", "1"}}), "a.csv · 1 row");
    // The comma is ignored when the form is chosen, so this counts as 1001, but the text shows the
    // value as it was written.
    EXPECT_EQ(trTemplated("{file} · {rows} rows", {{"file", "a.csv"}, {"rows", "1,001"}}), "a.csv · 1,001 rows");
    // Not a count: the text as tr gives it.
    EXPECT_EQ(trTemplated("{file} · {rows} rows", {{"file", "a.csv"}, {"rows", "x"}}), "a.csv · x rows");
    // This text has no plural forms, so the "1" is plain text to fill in.
    EXPECT_EQ(trTemplated("Version {v}", {{"v", "1"}}), "Version 1");
}

// A count is made of digits with optional grouping commas. A sign, a fraction, an empty value, a
// leading comma or a missing name gives no count, and the caller then treats the text as an
// uncounted one.
TEST(CountIn, ReadsCountsAsTheCoreWritesThem) {
    const PlaceholderValues values = {{"a", "7"}, {"b", "1,204"}, {"c", "-1"}, {"d", "2.5"}, {"e", ""}, {"f", ",1"}};
    EXPECT_EQ(countIn(values, "a"), 7u);
    EXPECT_EQ(countIn(values, "b"), 1204u);
    for (const char* name : {"c", "d", "e", "f", "missing"}) EXPECT_FALSE(countIn(values, name)) << name;
    // More than a 64-bit integer can hold: the result is empty, not a wrapped number.
    EXPECT_FALSE(countIn({{"a", "99999999999999999999999"}}, "a"));
}

TEST(DetectSystemLanguage, TakesTheFirstSupportedLanguagePart) {
    struct Case {
        const char* name;
        std::vector<std::string> locales;
        std::string expected;
    };
    // The locales are tried in order of preference, each reduced to its language part in lower
    // case: "PT_br.UTF-8" becomes "pt". The old code "in" is read as "id". "iw" stands for Hebrew,
    // which is not offered, so the search goes on to "ru". English is the answer when the list
    // runs out.
    const Case cases[] = {
        {"Canadian French before US English", {"fr-CA", "en-US"}, "fr"},
        {"Dutch then German", {"nl-NL", "de-DE"}, "de"},
        {"Dutch only", {"nl"}, "en"},
        {"deprecated code for Indonesian", {"in-ID"}, "id"},
        {"deprecated code alone", {"in"}, "id"},
        {"deprecated Hebrew leads to an unsupported language", {"iw-IL", "ru-RU"}, "ru"},
        {"script and region ignored", {"zh-Hant-TW"}, "zh"},
        {"underscores and upper case", {"PT_br.UTF-8"}, "pt"},
        {"nothing preferred", {}, "en"},
    };
    for (const auto& row : cases) {
        FakeLocales locales;
        locales.locales = row.locales;
        EXPECT_EQ(detectSystemLanguage(locales), row.expected) << row.name;
    }
    // The fake throws from preferredLocales(); the exception must not reach the caller, as
    // start-up depends on this call.
    FakeLocales failing;
    failing.fails = true;
    EXPECT_EQ(detectSystemLanguage(failing), "en") << "a failing locale service";
}

// The process-wide state, started afresh for every test.
class LocalisationTest : public ::testing::Test {
protected:
    // Also called again by tests that run several start-ups: every fake starts afresh.
    void SetUp() override {
        // The language, its table and the hook are shared by the whole process, so a new set of
        // fakes alone would not give a fresh start.
        resetLocalisation();
        assets = FakeAssets();
        locales = FakeLocales();
        store = FakeStore();
        assets.files["assets/l10n/fr.json"] = R"({"Update": "Mettre à jour"})";
        assets.files["assets/l10n/de.json"] = R"({"Update": "Aktualisieren", "Hello {who}": "Hallo {who}"})";
        // Cut off in the middle, as the broken file of the start-up cases. "es" has no file at
        // all, for the missing one.
        assets.files["assets/l10n/ru.json"] = R"({"Update": )";
    }
    // Keeps the language and the hook set by one test from reaching the next.
    void TearDown() override { resetLocalisation(); }

    // Plain pointers to members of the fixture, which later calls such as setLanguage still use.
    // SetUp assigns new values to the same members, so the addresses stay valid.
    LocalisationServices services() { return {&assets, &locales, &store}; }

    // Runs initLocalisation and checks that it completes.
    void init() {
        // The fake store answers within the call, so start-up is complete when initLocalisation
        // returns and no event loop is needed. A failed ASSERT here leaves this helper but not the
        // test that called it.
        bool done = false;
        initLocalisation(services(), [&] { done = true; });
        ASSERT_TRUE(done);
    }

    FakeAssets assets;
    FakeLocales locales;
    FakeStore store;
};

// init() is left out on purpose: texts asked for before start-up must come back in English with
// their values filled in.
TEST_F(LocalisationTest, BeforeStartUpOnlyPlaceholdersAreFilled) {
    EXPECT_FALSE(localisationReady());
    EXPECT_EQ(currentLanguage().get(), "en");
    EXPECT_EQ(tr("Update"), "Update");
    EXPECT_EQ(tr("Hello {who}", {{"who", "Ann"}}), "Hello Ann");
}

TEST_F(LocalisationTest, StartUpChoosesTheSavedOrTheSystemLanguage) {
    struct Case {
        const char* name;
        // nullopt means that nothing was saved, which leads to the system language. An empty
        // string is a saved value that names no language, which leads to English.
        std::optional<std::string> saved;
        bool storeReadable;
        std::vector<std::string> system;
        std::string language;
        std::string update;  // tr("Update") afterwards
    };
    // The system language is consulted when the store yields nothing, not when it yields an
    // unknown code: "xx" gives English although the system prefers French. A missing or broken
    // file does not stop the switch, so the language becomes "es" or "ru" while the texts stay
    // English.
    const Case cases[] = {
        {"nothing saved: system language", std::nullopt, true, {"fr-CA", "en-US"}, "fr", "Mettre à jour"},
        {"saved choice wins over the system", "de", true, {"fr-CA"}, "de", "Aktualisieren"},
        {"unreadable store: system language", "de", false, {"fr-FR"}, "fr", "Mettre à jour"},
        {"unsupported saved code: English", "xx", true, {"fr-FR"}, "en", "Update"},
        {"empty saved code: English", "", true, {"fr-FR"}, "en", "Update"},
        {"missing translation file still switches", "es", true, {}, "es", "Update"},
        {"broken translation file still switches", "ru", true, {}, "ru", "Update"},
    };
    for (const auto& row : cases) {
        // Each row is a start-up of its own, so the state and the fakes left by the row before are
        // cleared first.
        SetUp();
        // The store and the locales must be filled before init(), which reads them once to choose
        // the language.
        if (row.saved) store.entries[kLanguageSettingKey] = *row.saved;
        store.readable = row.storeReadable;
        locales.locales = row.system;

        init();
        EXPECT_TRUE(localisationReady()) << row.name;
        EXPECT_EQ(currentLanguage().get(), row.language) << row.name;
        EXPECT_EQ(tr("Update"), row.update) << row.name;
        // An unsupported code is resolved for use but stays in the store as it was; "xx" is not
        // replaced by "en".
        EXPECT_EQ(store.writes, 0) << row.name << ": start-up never rewrites the saved value";
        // Without this check, operator[] would add an empty entry for a row that saved nothing.
        if (row.saved) {
            EXPECT_EQ(store.entries[kLanguageSettingKey], *row.saved) << row.name;
        }
    }
}

TEST_F(LocalisationTest, ObserversOfTheLanguageAlreadyFindTheNewTable) {
    init();
    std::vector<std::string> seen;
    // Records the code together with a translation made inside the notification. Were observers
    // told before the new table was in place, the first entry would be "de:Update".
    currentLanguage().subscribe([&](const std::string& code) { seen.push_back(code + ":" + tr("Update")); });
    loadLanguage("de");
    loadLanguage("de");  // the same language again: no rebuild
    loadLanguage("en");
    // Two entries for three calls: the repeated "de" notifies nobody, and subscribing does not
    // report the current language.
    EXPECT_EQ(seen, (std::vector<std::string>{"de:Aktualisieren", "en:Update"}));
    // The file is read for both "de" calls, although the second one changes nothing for observers.
    // Neither the start in English nor the return to it asks for a file.
    EXPECT_EQ(assets.requested, (std::vector<std::string>{"assets/l10n/de.json", "assets/l10n/de.json"}))
        << "English reads no file";
}

TEST_F(LocalisationTest, SetLanguageSavesTheResolvedCode) {
    init();
    bool done = false;
    // Unlike loadLanguage, this also writes the choice to the store, and reports completion after
    // the write has been answered.
    setLanguage("de", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(store.entries[kLanguageSettingKey], "de");
    EXPECT_EQ(tr("Hello {who}", {{"who", "Ann"}}), "Hallo Ann");

    // The unknown code is resolved to "en" before it is used and saved, so the store does not
    // receive "klingon". The completion callback may be left out.
    setLanguage("klingon");
    EXPECT_EQ(currentLanguage().get(), "en");
    EXPECT_EQ(store.entries[kLanguageSettingKey], "en");
}

TEST_F(LocalisationTest, AFailingSaveIsIgnored) {
    init();
    // Set after init(), so start-up is normal and just the save of the new choice fails.
    store.writable = false;
    bool done = false;
    setLanguage("fr", [&] { done = true; });
    EXPECT_TRUE(done);
    // The one write was tried and refused; the language stays switched for this run, and the
    // callback is still called.
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(currentLanguage().get(), "fr");
    EXPECT_EQ(tr("Update"), "Mettre à jour");
}

// init() is not called, so localisation has not been given the fixture's store. The callback must
// still come, or a caller waiting for it would be stuck.
TEST_F(LocalisationTest, WithoutAStoreTheChoiceHoldsButIsNotSaved) {
    bool done = false;
    setLanguage("fr", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(currentLanguage().get(), "fr");
    EXPECT_EQ(store.writes, 0);
}

TEST_F(LocalisationTest, TheHookCanBeReplaced) {
    init();
    // The hook receives the source text and its values, and what it returns is shown as it is.
    localisation().setHook([](const std::string& text, const PlaceholderValues&) { return "[" + text + "]"; });
    EXPECT_EQ(tr("Update"), "[Update]");
    // A change from "en" to another language is needed here, as this is what puts the standard
    // hook back with the new table.
    loadLanguage("fr");
    EXPECT_EQ(tr("Update"), "Mettre à jour") << "loading a language installs translate again";
}

}  // namespace
}  // namespace tallyvane
