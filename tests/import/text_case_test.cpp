/*
 * Compares lowerCase with exact bytes for ASCII, accented, Cyrillic and malformed text.
 */
#include "import/text_case.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(LowerCase, MapsEveryCharacterAndKeepsMalformedBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::string lower;
    };
    const Case cases[] = {
        {"ASCII", "Employee ID 42", "employee id 42"},
        {"accented Latin", "\u00c9MILE", "\u00e9mile"},
        {"Cyrillic", "\u0418\u041c\u042f", "\u0438\u043c\u044f"},
        {"dotted capital I becomes i and a combining dot", "\u0130D", "i\u0307d"},
        {"Kelvin sign becomes an ASCII k", "\u212a", "k"},
        {"malformed bytes pass unchanged",
         "A\xff"
         "B\xc3",
         "a\xff"
         "b\xc3"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lowerCase(c.text), c.lower) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane
