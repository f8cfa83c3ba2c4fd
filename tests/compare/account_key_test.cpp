// Account keys walked out of bank cells must equal the cell lower-cased with all but a-z and
// 0-9 removed, exactly as normalizeHeader builds it as text, for every character.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "compare/account_key.h"
#include "compare/key_hash.h"
#include "core/columns.h"
#include "import/utf8.h"

namespace tallyvane {
namespace {

// Holds the account keys read straight from bank cells against normalizeHeader, which builds the
// same key as text and serves as the yardstick. walkedKey drains an AccountKeyReader into a string
// so that the two can be compared, on chosen cells, on every Unicode character and on random
// bytes. Other tests hold the length and hash from accountKeyShape and the verdict of
// sameAccountKey to the text keys as well. The random tests use fixed seeds, so a failing round
// comes back on the next run.
std::string walkedKey(std::string_view cell) {
    AccountKeyReader reader(cell);
    std::string key;
    // '\0' marks the end of the key and cannot be mistaken for part of it, since a key holds only
    // a-z and 0-9.
    for (char c = reader.next(); c != '\0'; c = reader.next()) key.push_back(c);
    return key;
}

std::string utf8(char32_t c) {
    std::string out;
    appendUtf8(c, out);
    return out;
}

TEST(AccountKey, KeepsLowerCasedLettersAndDigits) {
    struct Case {
        const char* name;
        std::string cell;
        std::string expected;
    };
    // The Kelvin sign (U+212A) and the dotted capital I (U+0130) lie outside ASCII but lower-case
    // to k and i, so they count, while É stays accented and drops. A lead byte without its
    // continuation must not swallow what follows: C3 'A' '1' still gives a1.
    const Case cases[] = {
        {"empty", "", ""},
        {"spaces and dashes", " DE44 5001-0517 ", "de4450010517"},
        {"placeholder", "n/a", "na"},
        {"accented letters dropped",
         "\xC3\x89"
         "COLE 12",
         "cole12"},  // ÉCOLE 12
        {"Kelvin sign becomes k",
         "\xE2\x84\xAA"
         "7",
         "k7"},
        {"dotted capital I becomes i",
         "\xC4\xB0"
         "BAN",
         "iban"},
        {"no-break space and ideographic space",
         "AB\xC2\xA0"
         "12\xE3\x80\x80"
         "3",
         "ab123"},
        {"lone continuation and cut-off sequence",
         "A\x80"
         "B\xE2\x84",
         "ab"},
        {"ASCII after a broken lead byte",
         "\xC3"
         "A1",
         "a1"},
    };
    for (const Case& c : cases) {
        // Both ways of building the key are held to the written-out text, because comparing them
        // only with each other would miss an error they share.
        EXPECT_EQ(walkedKey(c.cell), c.expected) << c.name;
        EXPECT_EQ(normalizeHeader(c.cell), c.expected) << c.name;
    }
}

TEST(AccountKey, AgreesWithTheTextKeyForEveryCharacter) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        // The neighbours show that the character takes nothing else with it: É between them must
        // leave q9, and A must give qa9.
        const std::string cell = std::string("Q").append(utf8(c)).append("9");
        ASSERT_EQ(walkedKey(cell), normalizeHeader(cell)) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
}

TEST(AccountKey, AgreesWithTheTextKeyOnRandomBytes) {
    // Mostly high bytes, so that valid, cut-off and overlong sequences all turn up.
    const std::string alphabet = std::string("aZ9 -./") + "\x80\x84\xAA\xB0\xBF\xC0\xC3\xC4\xE2\xED\xF0\xF4\xFF";
    std::mt19937 random(20250307);
    for (int round = 0; round < 20000; ++round) {
        // Every eighth round draws up to 159 bytes and the others up to 11; a length of 0 can come
        // up in both.
        std::string cell(random() % (round % 8 == 0 ? 160 : 12), ' ');  // some longer than any stack buffer
        for (char& c : cell) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(walkedKey(cell), normalizeHeader(cell)) << "round " << round;
        // The shape must match the text key in length and hash, so that a hash taken from a cell
        // and one that hashText takes from the finished key can stand for each other.
        const AccountKeyShape shape = accountKeyShape(cell);
        ASSERT_EQ(shape.length, normalizeHeader(cell).size()) << "round " << round;
        ASSERT_EQ(shape.hash, hashText(normalizeHeader(cell))) << "round " << round;
    }
}

TEST(AccountKey, SameKeyAgreesWithTheTextKeysOnRandomCells) {
    // Few characters, so that different cells often have the same key.
    const std::string alphabet = std::string("aA1 -") + "\xC3\x89\xE2\x84\xAA";
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        // Cells of 0 to 5 bytes over ten byte values. The bytes are drawn one by one, so É and the
        // Kelvin sign turn up whole, cut off and mixed up.
        std::string a(random() % 6, ' ');
        std::string b(random() % 6, ' ');
        for (char& c : a) c = alphabet[random() % alphabet.size()];
        for (char& c : b) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(sameAccountKey(a, b), normalizeHeader(a) == normalizeHeader(b)) << "round " << round;
    }
}

// ASCII cells are read eight characters at a time: long cells of letters, digits and the
// characters right beside their ranges ('@', '[', '`', '{', '/', ':').
TEST(AccountKey, AgreesWithTheTextKeyOnLongAsciiCells) {
    const std::string alphabet = "AZaz09KQkq5@[`{/: -.\t";
    std::mt19937 random(42);
    for (int round = 0; round < 20000; ++round) {
        std::string cell(random() % 40, ' ');
        // Even rounds use just the first ten characters of the alphabet, all letters and digits,
        // so nothing is dropped from the cell. Reordering the alphabet would lose these unbroken
        // runs.
        for (char& c : cell) c = alphabet[random() % (round % 2 == 0 ? 10 : alphabet.size())];
        const std::string key = normalizeHeader(cell);
        const AccountKeyShape shape = accountKeyShape(cell);
        ASSERT_EQ(shape.length, key.size()) << cell;
        ASSERT_EQ(shape.hash, hashText(key)) << cell;
        // The same account written another way: separators added, letters in the other case.
        std::string other;
        // Lower case goes up by subtracting 32 and separators slip in before about a quarter of
        // the characters: "az9" may become "A-Z9", still with the key az9. The separators also
        // shift the text, so the two cells no longer line up in groups of eight.
        for (const char c : cell) {
            if (random() % 4 == 0) other += random() % 2 == 0 ? ' ' : '-';
            other += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        }
        // One round in eight changes the last character for certain, as a 5 becomes 6 and anything
        // else becomes 5. The expected verdict is worked out afterwards from both text keys, so it
        // holds whether or not the change alters the key.
        if (random() % 8 == 0 && !other.empty()) other.back() = other.back() == '5' ? '6' : '5';
        ASSERT_EQ(sameAccountKey(cell, other), key == normalizeHeader(other)) << cell << " | " << other;
    }
}

TEST(AccountKey, SameKeyComparesTheKeysNotTheCells) {
    struct Case {
        const char* name;
        std::string a;
        std::string b;
        bool same;
    };
    // Cells without a single key character, such as "" and "--", both have the empty key and
    // therefore count as the same.
    const Case cases[] = {
        {"identical", "DE44", "DE44", true},
        {"case and separators", "DE44 5001 0517", "de44-5001-0517", true},
        {"both without a key", "", "--", true},
        {"prefix of the other", "DE445", "DE4450", false},
        {"empty against filled", "", "DE44", false},
        {"one digit differs", "DE44 5001", "DE44 5002", false},
        {"Kelvin sign against k",
         "\xE2\x84\xAA"
         "12",
         "K12", true},
        {"accent dropped on one side",
         "M\xC3\xBC"
         "LLER1",
         "mller1", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameAccountKey(c.a, c.b), c.same) << c.name;
        // The order of the sides must not matter, above all where one key ends first: de445
        // against de4450 differs whichever of them runs out.
        EXPECT_EQ(sameAccountKey(c.b, c.a), c.same) << c.name << " (swapped)";
        EXPECT_EQ(normalizeHeader(c.a) == normalizeHeader(c.b), c.same) << c.name << " (text keys)";
    }
}

}  // namespace
}  // namespace tallyvane
