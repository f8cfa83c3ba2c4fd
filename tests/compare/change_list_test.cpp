// The change list: findings in their parts and the summary for screens to translate, and the
// list sized up front writes the same result as the one that grows and sorts.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "compare/change_list.h"

namespace tallyvane {
namespace {

// Checks how a ChangeList gathers changes and turns them into a ResultRecord with findings, a
// table and a summary. recordSome feeds the same five changes to the lists under test, and finish,
// called on an rvalue because it uses the list up, writes the result. Texts are kept as a template
// with its values next to the finished English. A list may be told its number of changes per
// severity beforehand and must then receive just that many. payChange, which words a rise or fall
// in pay, is tested by itself.
const TemplatedText newOnPayroll{"New on payroll", {}};

// The severities come in the order medium, low, high, high, medium, so the findings have to be
// sorted: E-3, E-4, E-1, E-5, E-2. Within one severity the order of recording stays. Tests below
// rely on these positions.
void recordSome(ChangeList& changes) {
    changes.record(FindingKind::newEmployee, "E-1 Ann", newOnPayroll, "", "10.00", Severity::medium);
    changes.record(FindingKind::departed, "E-2 Bo", {"No longer on payroll", {}}, "5.00", "", Severity::low);
    changes.record(FindingKind::bankChanged, "E-3 Cy", {"Bank account changed", {}}, "DE01", "DE02", Severity::high);
    changes.record(FindingKind::payChange, "E-4 Di", {"Gross pay up {n}%", {{"n", "30.0"}}}, "10.00", "13.00",
                   Severity::high);
    changes.record(FindingKind::newEmployee, "E-5 Ed", newOnPayroll, "", "7.00", Severity::medium);
}

TEST(ChangeList, SizedUpFrontGivesTheResultOfTheGrowingList) {
    ChangeList growing;
    recordSome(growing);
    // Two high, two medium and one low, which must match what recordSome records or the list
    // throws.
    ChangeList sized(SeverityCounts{2, 2, 1, 0});
    recordSome(sized);
    const ResultRecord expected = std::move(growing).finish(4, 100, 110, 10);
    EXPECT_EQ(std::move(sized).finish(4, 100, 110, 10), expected);
    ASSERT_EQ(expected.findings.size(), 5u);
    EXPECT_EQ(expected.findings[0].title, "E-3 Cy: Bank account changed");
    // A departed employee has no new value, so the arrow stands with nothing after it.
    EXPECT_EQ(expected.findings[4].detail, "5.00 \xE2\x86\x92 ");
}

// The title and the Change cell are the text in English; a screen gets the label and the text
// apart, the text as its key and values.
TEST(ChangeList, FindingsKeepTheirPartsForScreens) {
    ChangeList changes;
    recordSome(changes);
    const ResultRecord result = std::move(changes).finish(4, 100, 110, 10);
    const Finding& rise = result.findings.at(1);
    EXPECT_EQ(rise.title, "E-4 Di: Gross pay up 30.0%");
    EXPECT_EQ(rise.label, "E-4 Di");
    EXPECT_EQ(rise.change, (TemplatedText{"Gross pay up {n}%", {{"n", "30.0"}}}));
    EXPECT_EQ(rise.detail, "10.00 \xE2\x86\x92 13.00");
    // Table rows keep the order of recording while findings are sorted by severity, so E-4 is row
    // 3 here but finding 1 above.
    EXPECT_EQ(result.tables.at(0).rows.at(3),
              (std::vector<std::string>{"E-4 Di", "Gross pay up 30.0%", "10.00", "13.00"}));
    EXPECT_EQ(result.findings.at(2).label, "E-1 Ann");
    EXPECT_EQ(result.findings.at(2).change, newOnPayroll);
    EXPECT_EQ(rise.kind, FindingKind::payChange);
    EXPECT_EQ(result.findings.at(0).kind, FindingKind::bankChanged);
    EXPECT_EQ(result.findings.at(4).kind, FindingKind::departed);
}

TEST(ChangeList, SummaryIsATemplateWithItsNumbers) {
    // The last three arguments are the gross before, the gross now and the threshold in percent.
    // Nothing was recorded, so {changes} is 0. The amounts take the two-decimal display form, but
    // the threshold keeps just its own digits.
    const ResultRecord result = ChangeList().finish(3, 1234.5, -20, 7.5);
    EXPECT_EQ(result.translatableSummary,
              (TemplatedText{
                  "Gross payroll went from {previous} to {current}. {changes} changes need a look: new and "
                  "departed employees, pay changes over {threshold}%, changed bank accounts and bank "
                  "accounts shared by two people (a classic ghost-employee sign).",
                  {{"previous", "1,234.50"}, {"current", "-20.00"}, {"changes", "0"}, {"threshold", "7.5"}}}));
    EXPECT_EQ(result.summary,
              "Gross payroll went from 1,234.50 to -20.00. 0 changes need a look: new and departed employees, pay "
              "changes over 7.5%, changed bank accounts and bank accounts shared by two people (a classic "
              "ghost-employee sign).");
}

// The number stands apart from "%", so that every language can place it; the direction says
// which way, so the number never carries a sign of its own.
TEST(ChangeList, PayChangeTextsKeepTheNumberApart) {
    struct Case {
        const char* name;
        double was, is, threshold;
        TemplatedText expected;
        const char* english;
    };
    // The percentage is taken of the size of the old gross without its sign: from -100 to 50 is a
    // rise of 150 on 100, so up 150.0%. Dividing by -100 itself would turn the direction round.
    // With a threshold of 0 even a fall of 0.01 on 100000 is reported, though its number rounds to
    // 0.0.
    const Case cases[] = {
        {"rise", 140000, 168000, 0.1, {"Gross pay up {n}%", {{"n", "20.0"}}}, "Gross pay up 20.0%"},
        {"fall", 100, 75, 0.1, {"Gross pay down {n}%", {{"n", "25.0"}}}, "Gross pay down 25.0%"},
        {"fall to nothing", 100, 0, 0.1, {"Gross pay down {n}%", {{"n", "100.0"}}}, "Gross pay down 100.0%"},
        {"fall that rounds to nothing",
         100000,
         99999.99,
         0,
         {"Gross pay down {n}%", {{"n", "0.0"}}},
         "Gross pay down 0.0%"},
        {"fall below a negative gross",
         -100,
         -150,
         0.1,
         {"Gross pay down {n}%", {{"n", "50.0"}}},
         "Gross pay down 50.0%"},
        {"rise from a negative gross", -100, 50, 0.1, {"Gross pay up {n}%", {{"n", "150.0"}}}, "Gross pay up 150.0%"},
    };
    for (const Case& c : cases) {
        const std::optional<PayChange> change = payChange(c.was, c.is, c.threshold);
        // Must stop the test here, since the lines below reach into the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(change) << c.name;
        EXPECT_EQ(change->text, c.expected) << c.name;
        EXPECT_EQ(change->text.english(), c.english) << c.name;
    }
}

TEST(ChangeList, SizedUpFrontRefusesAnyOtherNumberOfChanges) {
    // Room for one medium change. A second one has no place and fails at once in record, whereas a
    // missing change can show only when finish is called.
    ChangeList tooMany(SeverityCounts{0, 1, 0, 0});
    tooMany.record(FindingKind::newEmployee, "E-1", newOnPayroll, "", "1.00", Severity::medium);
    EXPECT_THROW(tooMany.record(FindingKind::newEmployee, "E-2", newOnPayroll, "", "1.00", Severity::medium),
                 std::logic_error);
    ChangeList tooFew(SeverityCounts{1, 0, 0, 0});
    EXPECT_THROW((void)std::move(tooFew).finish(0, 0, 0, 10), std::logic_error);
}

}  // namespace
}  // namespace tallyvane
