/*
 * Checks how the bytes of a table file become UTF-8 text. A leading FF FE selects UTF-16LE; other
 * input stays UTF-8 if the whole of it is well formed, and otherwise every byte is read as
 * ISO-8859-1. No input in the table is refused: whatever cannot be decoded is replaced,
 * reinterpreted or, for an odd last byte, dropped.
 */
#include <gtest/gtest.h>

#include "import/delimited_reader.h"

namespace tallyvane {
namespace {

using namespace std::string_literals;  // byte strings with NUL bytes inside

TEST(DecodeTableText, ReadsUtf16WithItsMarkElseUtf8ElseLatin1) {
    struct Case {
        const char* name;
        // Inputs with NUL bytes need the s suffix; a plain literal would end at its first NUL and
        // lose the rest.
        std::string bytes;
        std::string text;
    };
    // A lone surrogate costs one U+FFFD and its neighbours survive, but a malformed UTF-8 byte
    // changes the reading of the whole text. ISO-8859-1 maps each byte to the code point of the
    // same number, so C0 AF gives U+00C0 U+00AF.
    const Case cases[] = {
        {"UTF-16LE after FF FE",
         "\xff\xfe"
         "a\0,\0\xe9\0\r\0\n\0"s,
         "a,\u00e9\r\n"},
        {"UTF-16LE surrogate pair", "\xff\xfe\x3d\xd8\x00\xde"s, "\U0001F600"},
        {"UTF-16LE last odd byte ignored",
         "\xff\xfe"
         "a\0b"s,
         "a"},
        {"UTF-16LE lone high surrogate",
         "\xff\xfe\x3d\xd8"
         "a\0"s,
         "\ufffda"},
        {"UTF-16LE lone low surrogate", "\xff\xfe\x00\xde"s, "\ufffd"},
        {"UTF-16LE high surrogate at the end",
         "\xff\xfe"
         "a\0\x3d\xd8"s,
         "a\ufffd"},
        {"UTF-16LE mark alone", "\xff\xfe", ""},
        {"UTF-8 mark removed",
         "\xef\xbb\xbf"
         "a,b",
         "a,b"},
        {"UTF-8 kept as it is", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
         "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"ISO-8859-1 when one byte is malformed", "caf\xe9", "caf\u00e9"},
        {"ISO-8859-1 after a long ASCII stretch", "abcdefghijklmnopqrstuvwxyz\xe9", "abcdefghijklmnopqrstuvwxyz\u00e9"},
        {"ISO-8859-1 with the UTF-8 mark still removed",
         "\xef\xbb\xbf"
         "caf\xe9",
         "caf\u00e9"},
        {"overlong form is malformed", "\xc0\xaf", "\u00c0\u00af"},
        {"encoded surrogate is malformed", "\xed\xa0\x80", "\u00ed\u00a0\u0080"},
        {"value past U+10FFFF is malformed", "\xf4\x90\x80\x80", "\u00f4\u0090\u0080\u0080"},
        {"truncated sequence is malformed", "a\xe2\x82", "a\u00e2\u0082"},
        {"UTF-16BE is not recognised", "\xfe\xff\0a"s, "\u00fe\u00ff\0a"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeTableText(c.bytes), c.text) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane
