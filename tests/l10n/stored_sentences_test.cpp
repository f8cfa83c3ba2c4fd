// Stored English sentences taken back to their keys, and shown in the chosen language.
#include <gtest/gtest.h>

#include "shell/bidi_text.h"
#include "shell/localisation.h"
#include "shell/stored_sentences.h"

namespace tallyvane {
namespace {

TEST(StoredSentenceKey, FindsTheKeyAndValuesOfEachKindOfSentence) {
    struct Case {
        const char* sentence;
        SentenceKey expected;
    };
    // Some sentences fit two keys, and the more specific one must win. "Could not read this file:
    // The file is empty." would also fit "Could not read {file}: {reason}." with "this file" as
    // the file, and every "and 3 more" sentence would fit the key with {names} alone. Values may
    // contain the literals around them, such as the brackets in "pay (2).csv" or the " and " in
    // "Bo and Co".
    const Case cases[] = {
        {"The file is empty.", {"The file is empty.", {}}},
        {"The file has more than 16384 columns.",
         {"The file has more than {columns} columns.", {{"columns", "16384"}}}},
        {"The current payroll has no \"Gross 2024\" column. Use the same column names in both files.",
         {"The current payroll has no \"{column}\" column. Use the same column names in both files.",
          {{"column", "Gross 2024"}}}},
        {"The gross pay in data row 12 of the current payroll (pay (2).csv) is out of range. Check the amount in "
         "that row.",
         {"The gross pay in data row {row} of the current payroll ({file}) is out of range. Check the amount in that "
          "row.",
          {{"row", "12"}, {"file", "pay (2).csv"}}}},
        {"Could not read pay.csv: Permission denied.",
         {"Could not read {file}: {reason}.", {{"file", "pay.csv"}, {"reason", "Permission denied"}}}},
        {"Could not read this file: The file is empty.",
         {"Could not read this file: {reason}", {{"reason", "The file is empty."}}}},
        {"Gross pay down 25.0%", {"Gross pay down {n}%", {{"n", "25.0"}}}},
        {"Gross pay down 0.0%", {"Gross pay down {n}%", {{"n", "0.0"}}}},
        {"Bank account shared with E-1 Ann, E-2 Bo and Co and 3 more",
         {"Bank account shared with {names} and {count} more", {{"names", "E-1 Ann, E-2 Bo and Co"}, {"count", "3"}}}},
        {"Bank account shared with E-1 Ann and Co",
         {"Bank account shared with {names}", {{"names", "E-1 Ann and Co"}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(storedSentenceKey(c.sentence), c.expected) << c.sentence;
    // "many" is no number for {columns}, and the last text lacks only its full stop; neither may
    // be taken for a key.
    for (const char* unknown : {"", "Something else.", "The file has more than many columns.", "The file is empty"}) {
        EXPECT_FALSE(storedSentenceKey(unknown)) << unknown;
    }
}

TEST(MatchKey, NeedsEveryLiteralAndANonEmptyValueForEachPlaceholder) {
    // With no literal between them, the first placeholder takes one character and leaves the rest
    // to the second.
    EXPECT_EQ(matchKey("{a}{b}", "xy"), (PlaceholderValues{{"a", "x"}, {"b", "y"}}));
    // Both literals are present, but nothing is left between the two spaces for {b}.
    EXPECT_FALSE(matchKey("a {b} c", "a  c"));
    EXPECT_FALSE(matchKey("a {b}", "b x"));
    // A match without placeholders is an empty set of values, which differs from no match at all.
    EXPECT_EQ(matchKey("plain", "plain"), PlaceholderValues{});
    EXPECT_FALSE(matchKey("plain", "plainer"));
}

TEST(TrStored, TranslatesTheSentenceAndTheReasonInsideIt) {
    // The hook below is process-wide state, so the test resets it at both ends to stay independent
    // of other tests. The checks between are EXPECTs, which let the final reset run even after a
    // failure.
    resetLocalisation();
    Translations german;
    german.texts = {{"Could not read this file: {reason}", "Diese Datei konnte nicht gelesen werden: {reason}"},
                    {"The file is empty.", "Die Datei ist leer."},
                    {"Could not read {file}: {reason}.", "{file} konnte nicht gelesen werden: {reason}."}};
    // Through the process-wide table, as the screens see it.
    localisation().setHook([german](const std::string& text, const PlaceholderValues& values) {
        return translateWith(german.texts, text, values);
    });
    // The reason is a stored sentence itself, so it is looked up in its own right before it goes
    // into the outer translation.
    EXPECT_EQ(trStored("Could not read this file: The file is empty."),
              "Diese Datei konnte nicht gelesen werden: Die Datei ist leer.");
    // A reason without a translation stays in English inside the translated sentence.
    EXPECT_EQ(trStored("Could not read a.csv: Permission denied."),
              "a.csv konnte nicht gelesen werden: Permission denied.");
    EXPECT_EQ(trStored("Unknown sentence."), "Unknown sentence.");
    resetLocalisation();
}

TEST(ChangeText, ReadsBeforeFirstInTheReadingDirection) {
    // These characters are invisible: the isolates keep a number's own left-to-right order, and
    // the leading mark sets the base direction, which text inside isolates can't do.
    const std::string lri = "\u2066", pdi = "\u2069", rlm = "\u200F";
    struct Case {
        const char* name;
        std::string before, after;
        bool rightToLeft;
        std::string expected;
    };
    // An empty `before` drops the arrow as well, and left-to-right text gets no marks at all.
    const Case cases[] = {
        {"left to right", "3,000.00", "3,900.00", false, "3,000.00 \u2192 3,900.00"},
        {"right to left: before first in logical order, the arrow pointing left", "3,000.00", "3,900.00", true,
         rlm + lri + "3,000.00" + pdi + " \u2190 " + lri + "3,900.00" + pdi},
        {"no before", "", "DE89", false, "DE89"},
        {"no before, right to left", "", "-5.0", true, rlm + lri + "-5.0" + pdi},
    };
    for (const Case& c : cases) EXPECT_EQ(changeText(c.before, c.after, c.rightToLeft), c.expected) << c.name;
    // detailText starts from the stored left-to-right form, so it has to find the arrow and
    // rebuild the text for the other direction.
    EXPECT_EQ(detailText("1.00 \u2192 2.00", true), changeText("1.00", "2.00", true));
    EXPECT_EQ(detailText("DE89 3704", false), "DE89 3704");
}

TEST(Isolates, WrapValuesOnlyInRightToLeftSentences) {
    // U+2068 takes the direction from the value's own first strong letter, which suits names in
    // any script. U+2066 below forces left to right, so the minus sign of "-5.0" stays in front.
    EXPECT_EQ(insertedValue("Anna Berg", true), "\u2068Anna Berg\u2069");
    EXPECT_EQ(insertedValue("Anna Berg", false), "Anna Berg");
    EXPECT_EQ(isolatedLeftToRight("-5.0"), "\u2066-5.0\u2069");
    // An empty value gets no marks, so it stays empty.
    EXPECT_EQ(isolated(""), "");
}

}  // namespace
}  // namespace tallyvane
