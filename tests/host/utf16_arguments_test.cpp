// The host's arguments: UTF-16 from Windows to the UTF-8 the application library receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/utf16_arguments.h"

namespace tallyvane::host {
namespace {

TEST(Utf8FromUtf16, ConvertsValidTextAndEmptiesInvalidText) {
    struct Case {
        const char* name;
        std::u16string input;
        std::string expected;
    };
    const Case cases[] = {
        {"ASCII", u"payroll.csv", "payroll.csv"},
        {"two-byte letters", u"Mäßig",
         "M\xC3\xA4\xC3\x9F"
         "ig"},
        {"three-byte script", u"العربية", "العربية"},
        {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"empty", u"", ""},
        {"lone high surrogate at the end", std::u16string(u"ab") + char16_t(0xD83D), ""},
        {"high surrogate before a letter", std::u16string(1, char16_t(0xD83D)) + u"x", ""},
        {"lone low surrogate", std::u16string(u"a") + char16_t(0xDE00) + u"b", ""},
        {"reversed pair", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, ""},
    };
    for (const Case& row : cases) EXPECT_EQ(utf8FromUtf16(row.input), row.expected) << row.name;
}

TEST(Utf8FromUtf16, ReadsAtMostTheUnitLimit) {
    // Each 'a' is one UTF-16 unit and one UTF-8 byte, so the ten units past the limit are simply
    // missing from the result.
    const std::u16string longText(kArgumentUnitLimit + 10, u'a');
    EXPECT_EQ(utf8FromUtf16(longText), std::string(kArgumentUnitLimit, 'a'));

    // A pair cut in half by the limit leaves an unpaired surrogate within the units read.
    std::u16string cutPair(kArgumentUnitLimit - 1, u'a');
    // The emoji takes two units: 0xD83D is the last unit within the limit and 0xDE00 the first one
    // beyond it.
    cutPair += u"\U0001F600";
    EXPECT_EQ(utf8FromUtf16(cutPair), "");
}

TEST(EntryArguments, SkipsTheProgramNameAndEmptiesInvalidArguments) {
    // The lone 0xDC00 becomes an empty argument instead of being dropped, so the arguments after
    // it keep their positions.
    const std::vector<std::u16string> commandLine = {u"C:\\Quenmoor\\quenmoor.exe", u"--flag",
                                                     std::u16string(1, char16_t(0xDC00)), u"Zoë"};
    EXPECT_EQ(entryArguments(commandLine), (std::vector<std::string>{"--flag", "", "Zo\xC3\xAB"}));
    EXPECT_TRUE(entryArguments({u"quenmoor.exe"}).empty());
    // An empty command line has no program name to skip, and must still give an empty list.
    EXPECT_TRUE(entryArguments({}).empty());
}

}  // namespace
}  // namespace tallyvane::host
