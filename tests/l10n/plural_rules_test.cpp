// The plural category of a count in each supported language, and the category lists that the
// translation check reads, which must name exactly what the rules yield.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shell/localisation.h"
#include "shell/plural_rules.h"

namespace tallyvane {
namespace {

// Joins the names with single spaces in the order of the counts, so that a whole row of
// expectations is one string and a failure shows all of it. For "en" with 0 and 1 it returns
// "other one".
std::string categoryNames(std::string_view language, const std::vector<std::uint64_t>& counts) {
    std::string names;
    for (const std::uint64_t n : counts) {
        if (!names.empty()) names += ' ';
        names += pluralCategoryName(pluralCategory(language, n));
    }
    return names;
}

TEST(PluralRules, EachLanguagePicksItsCategoryForTheCounts) {
    // The order matters, as each word in a row below belongs to the count at the same position.
    // 11, 21 and 101 are there for rules that look at the last digits: in Russian 21 and 101 are
    // "one" but 11 is "many".
    const std::vector<std::uint64_t> counts = {0, 1, 2, 3, 5, 11, 21, 101};
    struct Case {
        const char* language;
        const char* categories;  // for 0, 1, 2, 3, 5, 11, 21, 101
    };
    const Case cases[] = {
        {"en", "other one other other other other other other"},
        {"ar", "zero one two few few many many other"},
        {"bn", "one one other other other other other other"},
        {"de", "other one other other other other other other"},
        {"es", "other one other other other other other other"},
        {"fr", "one one other other other other other other"},
        {"hi", "one one other other other other other other"},
        {"id", "other other other other other other other other"},
        {"ja", "other other other other other other other other"},
        {"ko", "other other other other other other other other"},
        {"pt", "one one other other other other other other"},
        {"ru", "many one few few many many one one"},
        {"sw", "other one other other other other other other"},
        {"tr", "other one other other other other other other"},
        {"ur", "other one other other other other other other"},
        {"vi", "other other other other other other other other"},
        {"zh", "other other other other other other other other"},
        {"xx", "other one other other other other other other"},  // an unknown code follows English
    };
    for (const Case& c : cases) EXPECT_EQ(categoryNames(c.language, counts), c.categories) << c.language;
}

TEST(PluralRules, LastDigitsAndMillionsDecideWhereTheyCount) {
    // 103 and 111 show Arabic going by the last two digits, 03 as "few" and 11 as "many", while
    // 102 is "other" although 2 alone is "two". The exact millions are "many" in Spanish, French
    // and Portuguese, but 1000001 is not.
    const std::vector<std::uint64_t> counts = {12, 14, 22, 100, 102, 103, 111, 1000000, 2000000, 1000001};
    struct Case {
        const char* language;
        const char* categories;
    };
    const Case cases[] = {
        {"ar", "many many many other other few many other other other"},
        {"ru", "many many few many few few many many many one"},
        {"es", "other other other other other other other many many other"},
        {"fr", "other other other other other other other many many other"},
        {"pt", "other other other other other other other many many other"},
    };
    for (const Case& c : cases) EXPECT_EQ(categoryNames(c.language, counts), c.categories) << c.language;
}

TEST(PluralRules, TheListedCategoriesAreExactlyThoseTheRuleYields) {
    for (const Language& language : supportedLanguages()) {
        std::set<PluralCategory> yielded;
        // Repeating patterns of the last two or three digits all occur in this range. A rule that
        // depends on other counts needs them added here, or its category would be missing from
        // `yielded`.
        for (std::uint64_t n = 0; n <= 2000; ++n) yielded.insert(pluralCategory(language.code, n));
        // Without the millions, "many" would never be yielded for a language like Spanish, and its
        // list would seem to name too much.
        for (std::uint64_t n = 1000000; n <= 3000000; n += 1000000) yielded.insert(pluralCategory(language.code, n));
        const std::vector<PluralCategory> listed = pluralCategoriesOf(language.code);
        EXPECT_EQ(std::set<PluralCategory>(listed.begin(), listed.end()), yielded) << language.code;
        // The set above ignores order, so the order of the list, that of the enum values, is
        // checked on its own.
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << language.code;
    }
}

TEST(PluralRules, CategoryNamesGoBothWays) {
    for (const char* name : {"zero", "one", "two", "few", "many", "other"}) {
        const auto category = pluralCategoryFromName(name);
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(category) << name;
        EXPECT_EQ(pluralCategoryName(*category), name);
    }
    // Names match by exact case, and an unknown or empty name gives no category instead of falling
    // back to "other".
    EXPECT_FALSE(pluralCategoryFromName("One"));
    EXPECT_FALSE(pluralCategoryFromName(""));
}

}  // namespace
}  // namespace tallyvane
