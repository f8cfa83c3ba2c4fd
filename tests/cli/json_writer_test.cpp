/*
 * Tests appendJsonString through one helper that returns what it appends to an empty string. For
 * valid UTF-8 the expected text comes from nlohmann::json's dump, so both writers must agree byte
 * for byte. For invalid UTF-8 dump throws by default, so those cases spell out the expected bytes
 * and then check that the result parses as JSON.
 */
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tallyvane::cli {
namespace {

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

TEST(JsonWriter, WritesStringsAsTheLibraryDoes) {
    // The text with a zero byte gets its length, 10, because a string built from the bare literal
    // would end after "nul".
    const std::string texts[] = {
        "",
        "plain",
        "quote \" and backslash \\",
        "tab\tline\nreturn\rbell\x07 del\x7f",
        std::string("nul\0inside", 10),
        "Zo\u00eb \u2192 \u20ac \U0001F600",
        "slash / stays",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(jsonString(text), nlohmann::json(text).dump()) << "text: " << text;
    }
}

// Plain text is copied eight bytes at a time: each character that needs care, at every place
// in a longer text, with the characters right beside the ranges that need it.
TEST(JsonWriter, FindsEveryCharacterThatNeedsEscapingInLongText) {
    const std::string special[] = {"\"", "\\", "\x1f", "\n", std::string(1, '\0'), "\u00e9", "\x7f", " ",
                                   "!",  "#",  "[",    "]"};
    for (const std::string& character : special) {
        // Twenty characters make two blocks of eight and a rest of four, so each character is
        // tried in both blocks and in the rest. The two-byte é placed at 7 also lies across the
        // border between the blocks.
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'a');
            text.replace(at, 1, character);
            EXPECT_EQ(jsonString(text), nlohmann::json(text).dump()) << "at " << at;
        }
    }
}

TEST(JsonWriter, ReplacesBytesThatAreNotUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    // Each byte that belongs to no valid character becomes one U+FFFD, written EF BF BD. The cut
    // sequence E2 86 thus gives two of them, and the four bytes past U+10FFFF give four.
    const Case cases[] = {
        {"lone Latin-1 byte", "caf\xe9", "\"caf\xEF\xBF\xBD\""},
        {"stray continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"cut at the end", "x\xE2\x86", "\"x\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        const std::string written = jsonString(c.text);
        EXPECT_EQ(written, c.written) << "case: " << c.name;
        EXPECT_TRUE(nlohmann::json::accept(written)) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane::cli
