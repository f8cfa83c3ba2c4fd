// The readable output of the command: texts from the payrolls cannot steer the terminal.
#include "cli/text_output.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyvane::cli {
namespace {

// Runs visibleText over a table of texts and compares each with the form it should show: readable
// text passes unchanged, control characters come out as written escapes.
TEST(VisibleText, WritesControlCharactersAsEscapes) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text and UTF-8 stay", "Zo\u00eb \u2192 \u20ac \U0001F600 \\x1b",
         "Zo\u00eb \u2192 \u20ac \U0001F600 \\x1b"},
        {"hiding escape sequence", "Ann\x1b[8m", "Ann\\x1b[8m"},
        {"line breaks and tab", "a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
        {"NUL, bell, DEL", std::string("\0\x07\x7f", 3), "\\x00\\x07\\x7f"},
        {"C1 controls",
         "\xC2\x80 \xC2\x9B"
         "2J \xC2\x9F \xC2\xA0",
         "\\u{80} \\u{9b}2J \\u{9f} \xC2\xA0"},
        {"bytes outside UTF-8",
         "caf\xe9 \x9b"
         "2J \xC0\xAF",
         "caf\\xe9 \\x9b2J \\xc0\\xaf"},
    };
    for (const Case& c : cases) EXPECT_EQ(visibleText(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace tallyvane::cli
