// Reading a Translation file.
#include <nlohmann/json.hpp>

#include "shell/localisation.h"

namespace tallyvane {

TranslationTable parseTranslationTable(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    TranslationTable table;
    if (!document.is_object()) return table;  // also what a parse failure yields (discarded)
    for (const auto& [key, value] : document.items()) {
        if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
            table.emplace(key, value.get<std::string>());
        }
    }
    return table;
}

}  // namespace tallyvane
