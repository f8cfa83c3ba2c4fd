// The supported languages, in menu order.
#include "shell/localisation.h"

namespace tallyvane {

// Built on the first call and kept until the program ends, so references into it stay valid.
// English must stay first, because resolveLanguage() falls back to the front entry. The flag is
// true for the two languages written right to left.
const std::vector<Language>& supportedLanguages() {
    static const std::vector<Language> languages = {
        {"en", "English", false},
        {"ar", "العربية", true},
        {"bn", "বাংলা", false},
        {"de", "Deutsch", false},
        {"es", "Español", false},
        {"fr", "Français", false},
        {"hi", "हिन्दी", false},
        {"id", "Bahasa Indonesia", false},
        {"ja", "日本語", false},
        {"ko", "한국어", false},
        {"pt", "Português (Brasil)", false},
        {"ru", "Русский", false},
        {"sw", "Kiswahili", false},
        {"tr", "Türkçe", false},
        {"ur", "اردو", true},
        {"vi", "Tiếng Việt", false},
        {"zh", "简体中文", false},
    };
    return languages;
}

// Codes must match exactly: "de" finds German, but "DE" and "de-AT" both give English.
const Language& resolveLanguage(std::string_view code) {
    for (const auto& language : supportedLanguages()) {
        if (language.code == code) return language;
    }
    return supportedLanguages().front();
}

}  // namespace tallyvane
