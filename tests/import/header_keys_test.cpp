/*
 * Checks how column labels become lookup keys: ASCII letters and digits are kept in lower case,
 * empty and reserved results are named by position, and repeats are then numbered.
 */
#include "import/header_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallyvane {
namespace {

using Texts = std::vector<std::string>;

TEST(HeaderKeys, NormaliseLabelsAndMakeThemUnique) {
    struct Case {
        const char* name;
        Texts labels;
        Texts keys;
    };
    // Positions count from 1, and an empty label gives "column3" where a reserved word gives
    // "column_3". Numbering looks at the keys before suffixes: the second "column" becomes
    // "column_2" although "prototype" already has that key, so two keys can be equal.
    const Case cases[] = {
        {"white space removed", {"Employee ID"}, {"employeeid"}},
        {"spaces and punctuation removed", {"  Gross  Pay (net) "}, {"grosspaynet"}},
        {"hyphen removed", {"E-mail"}, {"email"}},
        {"empty label named by its position", {"a", "b", ""}, {"a", "b", "column3"}},
        {"accented letters dropped", {"Pr\u00e9nom 2"}, {"prnom2"}},
        {"reserved words named by position", {"Prototype", "x", "CONSTRUCTOR"}, {"column_1", "x", "column_3"}},
        {"repeated keys counted", {"Name", "name ", "NAME"}, {"name", "name_2", "name_3"}},
        {"non-Latin labels",
         {"\u0418\u043c\u044f", "\u0424\u0430\u043c\u0438\u043b\u0438\u044f"},
         {"column1", "column2"}},
        {"counted after the position step", {"column2", ""}, {"column2", "column2_2"}},
        {"suffixed keys are not checked again", {"column", "prototype", "column"}, {"column", "column_2", "column_2"}},
        {"no labels", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeHeaderKeys(c.labels), c.keys) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane
