/*
 * Checks trimWhiteSpace and isBlank on the same texts.
 */
#include "import/white_space.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(WhiteSpace, TrimsTheWholeSetAtBothEndsOnly) {
    struct Case {
        const char* name;
        std::string text;
        std::string trimmed;
    };
    // The malformed case holds beginnings of white space characters: C2 starts U+00A0, and E2 80
    // starts U+2028. Neither counts until complete.
    const Case cases[] = {
        {"ASCII spaces, tabs and line ends", " \t\r\n x y \r", "x y"},
        {"no-break space", "\u00a01,5\u00a0", "1,5"},
        {"next line and narrow no-break space", "\u0085a\u202f", "a"},
        {"ideographic space and byte order mark", "\u3000\ufeffa\u2028\u2029", "a"},
        {"en quad to hair space", "\u2000\u200aa\u2005", "a"},
        {"zero width space is not white space", "\u200ba\u200b", "\u200ba\u200b"},
        {"malformed bytes are kept", "\xc2 a \xe2\x80", "\xc2 a \xe2\x80"},
        {"all white space", " \u00a0\t", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimWhiteSpace(c.text), c.trimmed) << "case: " << c.name;
        // A text is blank exactly when trimming leaves nothing, so one expected value serves both
        // functions.
        EXPECT_EQ(isBlank(c.text), c.trimmed.empty()) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane
