// Choosing the interface language from the system's preferred locales.
#include <array>
#include <utility>

#include "shell/localisation.h"

namespace tallyvane {
namespace {

// Deprecated language codes and their successors. The three-letter ones all lead to
// languages this program does not offer; they are mapped so the code is in its current form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kReplacedCodes = {{
    {"in", "id"},
    {"iw", "he"},
    {"ji", "yi"},
    {"jw", "jv"},
    {"mo", "ro"},
    {"drw", "prs"},
    {"tnf", "prs"},
    {"kzj", "dtp"},
    {"ktr", "dtp"},
    {"tdu", "dtp"},
    {"mst", "mry"},
    {"myt", "mry"},
    {"pry", "prt"},
}};

}  // namespace

std::string languageOfLocale(std::string_view localeTag) {
    const auto end = localeTag.find_first_of("-_.@");
    std::string code(localeTag.substr(0, end));
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (const auto& [old, successor] : kReplacedCodes) {
        if (code == old) return std::string(successor);
    }
    return code;
}

std::string detectSystemLanguage(SystemLocales& locales) {
    try {
        for (const auto& tag : locales.preferredLocales()) {
            auto code = languageOfLocale(tag);
            if (resolveLanguage(code).code == code) return code;
        }
    } catch (...) {
        // Whatever goes wrong, the interface falls back to English.
    }
    return "en";
}

}  // namespace tallyvane
