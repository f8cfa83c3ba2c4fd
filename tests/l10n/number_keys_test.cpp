// The pay change texts that the comparison builds around a number reach a translation in every
// Translation file, and each translation shows the number as the English text has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "compare/change_list.h"
#include "shell/localisation.h"

namespace tallyvane {
namespace {

// Every Translation file of the source tree, by file name.
std::map<std::string, TranslationTable> translationFiles() {
    std::map<std::string, TranslationTable> tables;
    for (const auto& entry : std::filesystem::directory_iterator(TALLYVANE_L10N_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        tables[entry.path().filename().string()] = parseTranslationTable(content.str());
    }
    return tables;
}

TEST(NumberKeys, PayChangeTextsAreTranslatedInEveryLanguage) {
    struct Case {
        const char* name;
        double was, is, threshold;
        const char* number;  // the number the translation must show, as the English text has it
    };
    const Case cases[] = {
        {"rise", 140000, 168000, 0.1, "20.0"},
        {"fall, whose direction is in the words, not in a sign", 100, 75, 0.1, "25.0"},
        {"fall that rounds to nothing under the threshold 0", 100000, 99999.99, 0, "0.0"},
    };
    const auto tables = translationFiles();
    ASSERT_FALSE(tables.empty()) << "no Translation files in " << TALLYVANE_L10N_DIR;
    for (const Case& c : cases) {
        const std::optional<PayChange> change = payChange(c.was, c.is, c.threshold);
        ASSERT_TRUE(change) << c.name;
        for (const auto& [file, table] : tables) {
            const std::string english = change->text.english();
            const std::string shown = translateWith(table, change->text.key, change->text.values);
            EXPECT_NE(shown, english) << file << " has no translation for \"" << english << "\" (" << c.name << ")";
            EXPECT_NE(shown.find(c.number), std::string::npos) << file << ": \"" << shown << "\" (" << c.name << ")";
            EXPECT_EQ(shown.find(std::string("-") + c.number), std::string::npos)
                << file << " shows a sign: \"" << shown << "\" (" << c.name << ")";
        }
    }
}

}  // namespace
}  // namespace tallyvane
