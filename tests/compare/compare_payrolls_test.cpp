// The payroll comparison: findings, figures, summary and result table.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compare/compare_payrolls.h"
#include "compare/payroll_tool.h"
#include "core/analysis_error.h"
#include "core/tool_descriptor.h"
#include "import/delimited_reader.h"
#include "import/table.h"
#include "tests/support/header_only_table.h"

namespace tallyvane {
namespace {

// The UTF-8 bytes of U+2192, the right arrow. Details are written as before, space, arrow, space,
// after, so the expected strings below must repeat the spaces exactly.
const std::string arrow = "\xE2\x86\x92";

// The cell texts of one payroll row, exactly as a file would hold them. The amount is text rather
// than a number, so that unreadable cells such as "n/a" can be tested. A test that leaves bank or
// name out gets an empty cell, not a missing column.
struct Employee {
    std::string id;
    std::string gross;
    std::string bank = "";
    std::string name = "";
};

// A payroll with the columns id, gross, bank and name.
Table payroll(const std::vector<Employee>& employees) {
    // The header goes in as the first row, so the first employee stands in row 2 when rows are
    // counted with the header, and in data row 1 when they are not. Both ways of counting occur in
    // the expected messages below.
    std::vector<std::vector<std::string>> rows = {{"id", "gross", "bank", "name"}};
    for (const Employee& e : employees) rows.push_back({e.id, e.gross, e.bank, e.name});
    // The out-of-range refusal quotes this file name, so changing it breaks the expected texts in
    // RefusesGrossPayOutOfRange.
    return buildTable(rows, "payroll.csv", std::nullopt);
}

// The option values of a run, keyed by option. The first four hold column names and an empty one
// means that no such column is chosen; the last is the threshold in percent, as typed. With the
// defaults the bank checks run and labels show the ID alone.
ValueMap choices(const std::string& bank = "bank", const std::string& name = "", const std::string& change = "10") {
    return {{"id", "id"}, {"gross", "gross"}, {"bank", bank}, {"name", name}, {"change", change}};
}

// Puts the two tables under the slots the comparison looks up, "prev" and "cur". Swapping them
// would turn new employees into departed ones and rises into falls.
ResultRecord compare(const Table& previous, const Table& current, const ValueMap& values = choices()) {
    return comparePayrolls({{"prev", previous}, {"cur", current}}, values);
}

// Turns the outcome of a run into one string, so that refusals and successful runs fit in the same
// case table. An exception of another type is not caught here and fails the test.
std::string failureOf(const TableMap& tables, const ValueMap& values) {
    try {
        (void)comparePayrolls(tables, values);
    } catch (const AnalysisError& error) {
        return error.message();
    }
    // The case tables use this exact text for runs that must go ahead.
    return "no error";
}

// The parts of a finding that the exports write: its label and change left out.
Finding writtenParts(Finding finding) {
    // The finding is taken by value, so clearing fields leaves the caller's result as it was.
    // Severity, title, detail and kind stay and are still compared.
    finding.label.clear();
    finding.change = {};
    return finding;
}

// Keeps the order of the findings, so a comparison with an expected list checks their sorting as
// well as their wording.
std::vector<std::string> titles(const ResultRecord& result) {
    std::vector<std::string> out;
    for (const Finding& f : result.findings) out.push_back(f.title);
    return out;
}

// Runs the tool's own sample texts, so the figures below have to be worked out again whenever a
// sample changes.
TEST(ComparePayrolls, WorkedExampleOfTheSamples) {
    const ToolDescriptor& tool = payrollTool();
    const TableMap tables = {{"prev", readDelimitedTable(tool.inputs[0].sample, "sample-prev.csv")},
                             {"cur", readDelimitedTable(tool.inputs[1].sample, "sample-cur.csv")}};
    // The samples head their columns differently from the tables built by payroll(), hence a map
    // of its own instead of choices().
    const ValueMap values = {
        {"id", "employee"}, {"gross", "gross"}, {"bank", "bankaccount"}, {"name", "name"}, {"change", "10"}};
    const ResultRecord result = comparePayrolls(tables, values);

    // The change is measured on the totals: (907,000 - 745,000) / 745,000 = 21.7%. The 7 changes
    // are the rows of the table below, and the 3 at high risk are one changed account and two
    // holders of a shared one. An employee can count twice: E-06 is both new and a sharer.
    EXPECT_EQ(result.metrics, (std::vector<Metric>{{"Employees now", "6", Tone::neutral},
                                                   {"Gross change", "21.7%", Tone::neutral},
                                                   {"Changes to review", "7", Tone::warn},
                                                   {"High risk", "3", Tone::bad}}));
    EXPECT_EQ(result.summary,
              "Gross payroll went from 745,000.00 to 907,000.00. 7 changes need a look: new and departed "
              "employees, pay changes over 10%, changed bank accounts and bank accounts shared by two people "
              "(a classic ghost-employee sign).");
    // The same figures as in the sentence, kept apart from the wording so that it can be
    // translated. The next check fills them back into the English template, which must give the
    // plain summary exactly.
    EXPECT_EQ(result.translatableSummary.values,
              (PlaceholderValues{
                  {"previous", "745,000.00"}, {"current", "907,000.00"}, {"changes", "7"}, {"threshold", "10"}}));
    EXPECT_EQ(result.translatableSummary.english(), result.summary);

    ASSERT_EQ(result.tables.size(), 1u);
    const ResultTable& table = result.tables[0];
    EXPECT_EQ(table.title, "Changes");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Employee", "Change", "Before", "After"}));
    // Rows stand in the order of the checks: new, departed, pay changes, changed accounts, shared
    // accounts. They are not sorted by severity, unlike the findings. A new employee has an empty
    // Before, a departed one an empty After, and a shared account fills After alone.
    const std::vector<std::vector<std::string>> rows = {
        {"E-06 Sela Brandt", "New on payroll", "", "130,000.00"},
        {"E-07 Ulla Fenn", "New on payroll", "", "99,000.00"},
        {"E-04 Ines Valko", "No longer on payroll", "95,000.00", ""},
        {"E-02 Tobin Reyes", "Gross pay up 20.0%", "140,000.00", "168,000.00"},
        {"E-03 Lio Marsh", "Bank account changed", "PK10MEZN0000000000000003", "PK99HABB0000000000000777"},
        {"E-01 Mira Castell", "Bank account shared with E-06 Sela Brandt", "", "PK10MEZN0000000000000001"},
        {"E-06 Sela Brandt", "Bank account shared with E-01 Mira Castell", "", "PK10MEZN0000000000000001"},
    };
    EXPECT_EQ(table.rows, rows);
    // One severity for each row, matched by position, so both lists must change order together.
    EXPECT_EQ(table.rowSeverities,
              (std::vector<std::optional<Severity>>{Severity::medium, Severity::medium, Severity::low, Severity::medium,
                                                    Severity::high, Severity::high, Severity::high}));

    // The change without the employee's label: a fixed English template plus the values for its
    // placeholders. The finding's title is the label, a colon and this text filled in.
    const TemplatedText bankChanged{"Bank account changed", {}};
    const TemplatedText newOnPayroll{"New on payroll", {}};
    const auto sharedWith = [](const std::string& names) {
        return TemplatedText{"Bank account shared with {names}", {{"names", names}}};
    };
    // The same seven changes sorted from high to low severity. Within a severity the order of the
    // table rows is kept, so E-06 and E-07, who are new, come before the pay change of E-02. The
    // detail of a new employee is the amount alone, while that of a departed one keeps the arrow
    // and its trailing space.
    const std::vector<Finding> findings = {
        {Severity::high, "E-03 Lio Marsh: Bank account changed",
         "PK10MEZN0000000000000003 " + arrow + " PK99HABB0000000000000777", "E-03 Lio Marsh", bankChanged,
         FindingKind::bankChanged},
        {Severity::high, "E-01 Mira Castell: Bank account shared with E-06 Sela Brandt", "PK10MEZN0000000000000001",
         "E-01 Mira Castell", sharedWith("E-06 Sela Brandt"), FindingKind::sharedAccount},
        {Severity::high, "E-06 Sela Brandt: Bank account shared with E-01 Mira Castell", "PK10MEZN0000000000000001",
         "E-06 Sela Brandt", sharedWith("E-01 Mira Castell"), FindingKind::sharedAccount},
        {Severity::medium, "E-06 Sela Brandt: New on payroll", "130,000.00", "E-06 Sela Brandt", newOnPayroll,
         FindingKind::newEmployee},
        {Severity::medium, "E-07 Ulla Fenn: New on payroll", "99,000.00", "E-07 Ulla Fenn", newOnPayroll,
         FindingKind::newEmployee},
        {Severity::medium,
         "E-02 Tobin Reyes: Gross pay up 20.0%",
         "140,000.00 " + arrow + " 168,000.00",
         "E-02 Tobin Reyes",
         {"Gross pay up {n}%", {{"n", "20.0"}}},
         FindingKind::payChange},
        {Severity::low,
         "E-04 Ines Valko: No longer on payroll",
         "95,000.00 " + arrow + " ",
         "E-04 Ines Valko",
         {"No longer on payroll", {}},
         FindingKind::departed},
    };
    // Compares whole findings, label and change template included, which the threshold cases
    // further down leave out.
    EXPECT_EQ(result.findings, findings);
    // The samples carry a bank column and only readable amounts: nothing was left out.
    EXPECT_TRUE(result.notices.empty());
}

TEST(ComparePayrolls, FlagsPayChangesOverTheThreshold) {
    // One employee's gross before and after, with the threshold as typed. An empty expected value
    // means that the run must give no finding.
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::string threshold;
        std::optional<Finding> expected;
    };
    // Label and change stay empty here because writtenParts() empties them in the actual finding
    // before the two are compared.
    const auto flagged = [](Severity severity, const std::string& text, const std::string& detail) {
        return std::optional<Finding>(Finding{severity, "E1: " + text, detail, "", {}, FindingKind::payChange});
    };
    // The change is (after - before) / |before|. It is flagged when its size is strictly over the
    // threshold, so 110.01 counts although it is shown as 10.0%. Only a rise of more than twice
    // the threshold is high: 121 is, 120 is not, and a fall of 50% stays medium. With threshold 0
    // twice is still 0, so a rise of 0.5% is high. Unreadable pay counts as 0, and a previous pay
    // of 0 gives no percentage and no finding.
    const Case cases[] = {
        {"exactly the threshold", "100", "110", "10", std::nullopt},
        {"just over", "100", "110.01", "10",
         flagged(Severity::medium, "Gross pay up 10.0%", "100.00 " + arrow + " 110.01")},
        {"exactly twice", "100", "120", "10",
         flagged(Severity::medium, "Gross pay up 20.0%", "100.00 " + arrow + " 120.00")},
        {"over twice", "100", "121", "10",
         flagged(Severity::high, "Gross pay up 21.0%", "100.00 " + arrow + " 121.00")},
        {"halved", "100", "50", "10", flagged(Severity::medium, "Gross pay down 50.0%", "100.00 " + arrow + " 50.00")},
        {"unreadable current gross", "100", "n/a", "10",
         flagged(Severity::medium, "Gross pay down 100.0%", "100.00 " + arrow + " 0.00")},
        {"zero previous gross", "0", "500", "10", std::nullopt},
        {"unreadable previous gross", "n/a", "500", "10", std::nullopt},
        {"from a negative gross", "-100", "50", "10",
         flagged(Severity::high, "Gross pay up 150.0%", "-100.00 " + arrow + " 50.00")},
        {"further below a negative gross", "-100", "-150", "10",
         flagged(Severity::medium, "Gross pay down 50.0%", "-100.00 " + arrow + " -150.00")},
        {"threshold 0, rise", "100", "100.5", "0",
         flagged(Severity::high, "Gross pay up 0.5%", "100.00 " + arrow + " 100.50")},
        {"threshold 0, fall", "100", "99", "0",
         flagged(Severity::medium, "Gross pay down 1.0%", "100.00 " + arrow + " 99.00")},
        {"threshold 0, unchanged", "100", "100", "0", std::nullopt},
        {"threshold 7.5", "100", "107.6", "7,5",
         flagged(Severity::medium, "Gross pay up 7.6%", "100.00 " + arrow + " 107.60")},
        {"threshold 5.5, a 5.8% rise", "100", "105.8", "5.5",
         flagged(Severity::medium, "Gross pay up 5.8%", "100.00 " + arrow + " 105.80")},
        {"threshold 5.5, exactly", "100", "105.5", "5.5", std::nullopt},
    };
    for (const Case& c : cases) {
        // Without bank and name columns the pay check is the one that can report here, and the
        // title starts with the bare ID.
        const ResultRecord result =
            compare(payroll({{"E1", c.before}}), payroll({{"E1", c.after}}), choices("", "", c.threshold));
        if (!c.expected) {
            EXPECT_TRUE(result.findings.empty()) << c.name;
            continue;
        }
        // Stops the test when the count is wrong, since reading the first element of an empty list
        // below would be undefined.
        ASSERT_EQ(result.findings.size(), 1u) << c.name;
        EXPECT_EQ(writtenParts(result.findings[0]), *c.expected) << c.name;
    }
}

// As for one employee's pay, a rise reads as a rise when the previous total is negative (a
// period of corrections).
TEST(ComparePayrolls, GrossChangeIsMeasuredAgainstTheSizeOfThePreviousTotal) {
    struct Case {
        const char* before;
        const char* after;
        const char* grossChange;
    };
    // The divisor is the absolute previous total. From -100 to 50 that is 150 / 100 = 150.0%;
    // dividing by -100 itself would show -150.0% for a rise. From -100 to -300 it is -200 / 100 =
    // -200.0%.
    const Case cases[] = {
        {"100", "50", "-50.0%"},
        {"-100", "50", "150.0%"},
        {"-200", "-100", "50.0%"},
        {"-100", "-300", "-200.0%"},
    };
    for (const Case& c : cases) {
        const ResultRecord result = compare(payroll({{"E1", c.before}}), payroll({{"E1", c.after}}), choices(""));
        // The metrics are read by position: 0 employees, 1 gross change, 2 changes, 3 high risk.
        EXPECT_EQ(result.metrics[1].value, c.grossChange) << c.before << " to " << c.after;
    }
}

// The summary shows the threshold the check used, decimals included: a 5.8% change flagged
// under 5.5 must not stand beside "over 6%". A whole number reads as it always has.
TEST(ComparePayrolls, SummaryShowsTheThresholdAsGiven) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The shown number is written from the parsed value, not copied from the box: a decimal comma
    // becomes a point, a trailing zero goes, minus zero loses its sign, and spaces and a closing
    // percent sign are dropped.
    const Case cases[] = {
        {"10", "10"}, {"5.5", "5.5"}, {"7,5", "7.5"}, {"7.25", "7.25"},
        {"0", "0"},   {"10.0", "10"}, {"-0", "0"},    {" 12 %", "12"},
    };
    for (const Case& c : cases) {
        // Both payrolls are equal, because the summary names the threshold even when nothing
        // exceeds it.
        const ResultRecord result =
            compare(payroll({{"E1", "100"}}), payroll({{"E1", "100"}}), choices("", "", c.typed));
        // The text on both sides of the number is part of the search, so a shortened or lengthened
        // number, such as 7.2 or 7.250 for 7.25, does not match.
        EXPECT_NE(result.summary.find(std::string("pay changes over ") + c.shown + "%, changed"), std::string::npos)
            << c.typed << ": " << result.summary;
        EXPECT_EQ(result.translatableSummary.english(), result.summary) << c.typed;
    }
}

// A threshold the check cannot use stops it before anything is compared: an unreadable box
// once checked silently at 10%, and a negative one flagged every employee.
TEST(ComparePayrolls, RefusesAThresholdItCannotUse) {
    const std::string notANumber =
        "The percentage above which a pay change is flagged is not a number. Enter a number such as 10 or 7.5.";
    const std::string negative =
        "The percentage above which a pay change is flagged cannot be negative. Enter 0 or a larger number, such as "
        "10.";
    const std::string empty = "Enter the percentage above which a pay change is flagged, such as 10.";
    struct Case {
        const char* typed;
        std::string expected;
    };
    // Blank text, a tab included, gets the request to enter a value, while a lone percent sign is
    // not blank and counts as no number. "inf" and "1e400", which is beyond the range of a double,
    // are refused as well, so the threshold is finite. The last two cases show that a decimal and
    // a whole number pass.
    const Case cases[] = {
        {"-3", negative},    {"-0.5", negative},    {"abc", notANumber}, {"5%5", notANumber},
        {"inf", notANumber}, {"1e400", notANumber}, {"", empty},         {" \t", empty},
        {"%", notANumber},   {"5.5", "no error"},   {"10", "no error"},
    };
    // Equal payrolls with readable amounts, so the threshold is the one thing that can stop these
    // runs.
    const TableMap tables = {{"prev", payroll({{"E1", "100"}})}, {"cur", payroll({{"E1", "100"}})}};
    for (const Case& c : cases) EXPECT_EQ(failureOf(tables, choices("bank", "", c.typed)), c.expected) << c.typed;

    // Without the option at all the check runs at 10%.
    ValueMap values = choices();
    // A missing option and an empty one differ: missing falls back to 10, empty is refused above.
    values.erase("change");
    EXPECT_NE(compare(payroll({{"E1", "100"}}), payroll({{"E1", "100"}}), values).summary.find("over 10%"),
              std::string::npos);
    // The columns are checked first, then the threshold.
    EXPECT_EQ(failureOf(tables, {{"id", "id"}, {"change", "abc"}}), "Choose the gross pay column.");
}

// What the check could not look at is said beside the summary, never as a finding.
TEST(ComparePayrolls, NoticesSayWhatWasNotChecked) {
    // The slot is empty because the missing choice concerns both payrolls, not one of them.
    const Notice noBank{NoticeTopic::bankNotChecked,
                        "",
                        {"No bank account column is chosen, so changed bank accounts and bank accounts shared by "
                         "two people were not checked.",
                         {}}};
    // The slot tells which payroll the cells belong to, and the key is the English template. There
    // are separate templates for one cell, for a few, and for more than can be listed.
    const auto unreadable = [](const std::string& slot, const std::string& key, PlaceholderValues values) {
        return Notice{NoticeTopic::unreadableGross, slot, {key, std::move(values)}};
    };
    struct Case {
        const char* name;
        std::vector<Employee> previous;
        std::vector<Employee> current;
        std::string bank;
        std::vector<Notice> expected;
    };
    const std::vector<Employee> readable = {{"E1", "100", "AAAAAA111"}, {"E2", "200", "BBBBBB222"}};
    // Row numbers count the header as row 1, so E2 stands in row 3. Empty cells, blanks and a lone
    // dash are as unreadable as words. Up to five rows are listed: in the last case E3 in row 4 is
    // readable, seven cells are not, and the list ends at 2, 3, 5, 6, 7 while the count says 7.
    // The bank notice comes first, then the previous payroll, then the current one.
    const Case cases[] = {
        {"all checked", readable, readable, "bank", {}},
        {"no bank column", readable, readable, "", {noBank}},
        {"one unreadable cell, current payroll",
         readable,
         {{"E1", "100"}, {"E2", "n/a"}},
         "bank",
         {unreadable("cur", "The gross pay in row {rows} of the current payroll could not be read and counts as 0.",
                     {{"rows", "3"}})}},
        {"empty and unreadable cells in both",
         {{"E1", ""}, {"E2", "200"}, {"E3", "-"}},
         {{"E1", "100"}, {"E2", "two hundred"}, {"E3", "300"}, {"E4", "   "}},
         "",
         {noBank,
          unreadable("prev",
                     "{count} gross pay cells of the previous payroll could not be read and count as 0: rows {rows}.",
                     {{"count", "2"}, {"rows", "2, 4"}}),
          unreadable("cur",
                     "{count} gross pay cells of the current payroll could not be read and count as 0: rows {rows}.",
                     {{"count", "2"}, {"rows", "3, 5"}})}},
        {"more than five",
         readable,
         {{"E1", "x"}, {"E2", "x"}, {"E3", "100"}, {"E4", "x"}, {"E5", "x"}, {"E6", "x"}, {"E7", "x"}, {"E8", "x"}},
         "bank",
         {unreadable("cur",
                     "{count} gross pay cells of the current payroll could not be read and count as 0, the first in "
                     "rows {rows}.",
                     {{"count", "7"}, {"rows", "2, 3, 5, 6, 7"}})}},
    };
    for (const Case& c : cases) {
        const ResultRecord result = compare(payroll(c.previous), payroll(c.current), choices(c.bank));
        // Some of these runs also have findings, for instance accounts that are empty in the
        // current payroll. Just the notices are compared here.
        EXPECT_EQ(result.notices, c.expected) << c.name;
    }

    // The English of a notice, as the command line prints it.
    const ResultRecord result = compare(payroll(readable), payroll({{"E1", "100"}, {"E2", "n/a"}}), choices(""));
    ASSERT_EQ(result.notices.size(), 2u);
    EXPECT_EQ(result.notices[1].text.english(),
              "The gross pay in row 3 of the current payroll could not be read and counts as 0.");
    // The finding itself reads as before, without a double sign.
    EXPECT_EQ(titles(result), (std::vector<std::string>{"E2: Gross pay down 100.0%"}));
}

TEST(ComparePayrolls, RepeatedIdsTakeTheLaterRowAtTheFirstPlace) {
    // Read with the later row winning, E1 has 150 here and in the current payroll, so no pay
    // change may appear. Taking the first row would compare 100 with 150 and flag a rise of 50%.
    const Table previous = payroll({{"E1", "100"}, {"E2", "200"}, {"E1", "150"}});
    const Table current = payroll({{"N1", "10"}, {"E1", "150"}, {"N2", "20"}, {"N1", "30"}, {"E2", "200"}});
    const ResultRecord result = compare(previous, current);
    // N1 stays ahead of N2 although its winning row comes after it.
    EXPECT_EQ(titles(result), (std::vector<std::string>{"N1: New on payroll", "N2: New on payroll"}));
    EXPECT_EQ(result.findings[0].detail, "30.00");
    // Distinct IDs are counted, not rows: N1, E1, N2 and E2 from five rows.
    EXPECT_EQ(result.metrics[0].value, "4");
    // Both rows of a repeated ID count in the totals.
    EXPECT_EQ(result.summary.substr(0, 45), "Gross payroll went from 450.00 to 410.00. 2 c");
}

TEST(ComparePayrolls, BlankIdsFormOneEmployee) {
    // An empty ID and one of a single space are the same ID, so the second row replaces the first
    // and leaves Bo with 50.
    const Table previous = payroll({{"", "100", "", "Ann"}, {" ", "50", "", "Bo"}, {"E1", "10"}});
    const Table current = payroll({{"E1", "10"}});
    // A label is the ID, a space and the name, so an empty ID leaves the leading space. Without a
    // name column, as below, the label is the ID alone and the title starts with the colon.
    EXPECT_EQ(titles(compare(previous, current, choices("", "name"))),
              (std::vector<std::string>{" Bo: No longer on payroll"}));
    const ResultRecord plain = compare(previous, current, choices("", ""));
    EXPECT_EQ(titles(plain), (std::vector<std::string>{": No longer on payroll"}));
    EXPECT_EQ(plain.findings[0].detail, "50.00 " + arrow + " ");
}

TEST(ComparePayrolls, IdsAreComparedExactly) {
    const ResultRecord result = compare(payroll({{"E-01", "100"}}), payroll({{"e-01", "100"}}));
    // IDs differing in case are two people, one new and one departed. The new one comes first
    // because it is medium and a departure is low.
    EXPECT_EQ(titles(result), (std::vector<std::string>{"e-01: New on payroll", "E-01: No longer on payroll"}));
}

TEST(ComparePayrolls, LabelsTakeTheNameFromTheCurrentRowElseThePrevious) {
    const Table previous = payroll({{"E1", "100", "", "Old Name"}, {"E2", "100", "", "Gone"}});
    // E1 is in both payrolls and shows the current name. E3 has an empty name cell, which leaves a
    // space after the ID. E2 is absent here, so its name can come from the previous row alone.
    const Table current = payroll({{"E1", "200", "", "New Name"}, {"E3", "100"}});
    // The order follows severity: a rise of 100% is over twice the threshold and high, a new
    // employee is medium, a departure low.
    EXPECT_EQ(titles(compare(previous, current, choices("", "name"))),
              (std::vector<std::string>{"E1 New Name: Gross pay up 100.0%", "E3 : New on payroll",
                                        "E2 Gone: No longer on payroll"}));
}

TEST(ComparePayrolls, BankAccountsCompareByTheirKey) {
    const Table previous = payroll({{"E1", "1", "DE44 5001 0517"}, {"E2", "1", ""}, {"E3", "1", "DE44 0000 0001"}});
    // E1 has the same account written in lower case with hyphens for spaces, which is no change.
    // An account that appears or disappears is one. E2, without an account before, shows the new
    // one with no arrow; E3 keeps the arrow and an empty right side.
    const Table current = payroll({{"E1", "1", "de44-5001-0517"}, {"E2", "1", "DE44 7777 0002"}, {"E3", "1", ""}});
    const ResultRecord result = compare(previous, current);
    const TemplatedText changed{"Bank account changed", {}};
    EXPECT_EQ(result.findings, (std::vector<Finding>{
                                   {Severity::high, "E2: Bank account changed", "DE44 7777 0002", "E2", changed,
                                    FindingKind::bankChanged},
                                   {Severity::high, "E3: Bank account changed", "DE44 0000 0001 " + arrow + " ", "E3",
                                    changed, FindingKind::bankChanged},
                               }));
}

TEST(ComparePayrolls, SharedAccountsNameEveryOtherHolder) {
    // A, C and E hold one account in three spellings. The others must not be matched: empty cells,
    // "n/a" and "-" are no accounts, and F and G agree but for case yet have just five characters.
    // Accounts of six characters are matched in the tests below.
    const std::vector<Employee> staff = {
        {"A", "1", "PK11 2222", "Ann"}, {"B", "1", "n/a", "Bo"},      {"C", "1", "pk-11-2222", "Cy"},
        {"D", "1", "-", "Di"},          {"E", "1", "PK112222", "Ed"}, {"F", "1", "abc12", "Fi"},
        {"G", "1", "ABC12", "Gu"},      {"H", "1", "", "Ho"},         {"I", "1", "", "Iv"},
        {"J", "1", "n/a", "Jo"},
    };
    const Table table = payroll(staff);
    // The same table on both sides rules out new, departed and changed entries, so just the
    // sharing is reported.
    const ResultRecord result = compare(table, table, choices("bank", "name"));
    const auto sharedWith = [](const std::string& names) {
        return TemplatedText{"Bank account shared with {names}", {{"names", names}}};
    };
    // Each holder gets a finding that names the others in file order, leaves out the holder, and
    // shows the account as written in that holder's own row.
    EXPECT_EQ(result.findings, (std::vector<Finding>{
                                   {Severity::high, "A Ann: Bank account shared with C Cy, E Ed", "PK11 2222", "A Ann",
                                    sharedWith("C Cy, E Ed"), FindingKind::sharedAccount},
                                   {Severity::high, "C Cy: Bank account shared with A Ann, E Ed", "pk-11-2222", "C Cy",
                                    sharedWith("A Ann, E Ed"), FindingKind::sharedAccount},
                                   {Severity::high, "E Ed: Bank account shared with A Ann, C Cy", "PK112222", "E Ed",
                                    sharedWith("A Ann, C Cy"), FindingKind::sharedAccount},
                               }));
}

TEST(ComparePayrolls, SharedAccountTextNamesTwentyOthersAtMost) {
    // IDs H1 .. Hn, all on one account written in different ways.
    const auto holders = [](std::size_t count) {
        std::vector<Employee> staff;
        for (std::size_t i = 1; i <= count; ++i) {
            // Even and odd IDs spell the account differently. Both spellings must give the same
            // key, or the group would split in two.
            staff.push_back({std::string("H").append(std::to_string(i)), "1", i % 2 == 0 ? "CHEQUE-01" : "cheque 01"});
        }
        return payroll(staff);
    };
    // "H<from>, ..., H<to>" without H<skipped>.
    const auto named = [](std::size_t from, std::size_t to, std::size_t skipped) {
        // Builds the expected list of names. IDs start at 1, so a skipped value of 0 leaves
        // nothing out.
        std::string text;
        for (std::size_t i = from; i <= to; ++i) {
            if (i == skipped) continue;
            text += (text.empty() ? "H" : ", H") + std::to_string(i);
        }
        return text;
    };
    struct Case {
        const char* name;
        std::size_t count;
        std::size_t holder;  // whose text is checked, 1-based
        std::string expected;
    };
    // The limit counts the names shown, not the holders. With 22 holders, H5 has 21 others: the
    // first 20 are H1 to H21 without H5, and H22 is the one more. For H22 the names stop at H20,
    // which leaves H21 over.
    const Case cases[] = {
        {"20 others, all named", 21, 1, named(2, 21, 0)},
        {"20 others, the last holder", 21, 21, named(1, 20, 0)},
        {"21 others, the first holder", 22, 1, named(2, 21, 0) + " and 1 more"},
        {"21 others, a middle holder", 22, 5, named(1, 21, 5) + " and 1 more"},
        {"21 others, the last holder", 22, 22, named(1, 20, 0) + " and 1 more"},
        {"29 others", 30, 30, named(1, 20, 0) + " and 9 more"},
    };
    for (const Case& c : cases) {
        const Table table = holders(c.count);
        const ResultRecord result = compare(table, table);
        const std::vector<std::vector<std::string>>& rows = result.tables.at(0).rows;
        ASSERT_EQ(rows.size(), c.count) << c.name;
        // Sharing is the only kind of change here and all holders form one group, so holder n is
        // in row n - 1. The findings are all high and therefore keep the same order.
        EXPECT_EQ(rows[c.holder - 1][0], std::string("H").append(std::to_string(c.holder))) << c.name;
        EXPECT_EQ(rows[c.holder - 1][1], "Bank account shared with " + c.expected) << c.name;
        // The After column repeats the holder's own spelling, not that of the first holder.
        EXPECT_EQ(rows[c.holder - 1][3], c.holder % 2 == 0 ? "CHEQUE-01" : "cheque 01") << c.name;
        EXPECT_EQ(result.findings[c.holder - 1].severity, Severity::high) << c.name;
    }
}

TEST(ComparePayrolls, PlaceholderAccountOfThousandsStaysSmall) {
    // Each of 50,000 texts naming all the others would take about 50 GB.
    std::vector<Employee> staff;
    // The account consists of zeros alone and is still treated as an account, so the whole payroll
    // becomes a single group.
    for (std::size_t i = 1; i <= 50000; ++i) staff.push_back({"E-" + std::to_string(i), "1", "000000", "A"});
    const Table table = payroll(staff);
    const ResultRecord result = compare(table, table, choices("bank", "name"));
    const std::vector<std::vector<std::string>>& rows = result.tables.at(0).rows;
    ASSERT_EQ(rows.size(), 50000u);
    std::string firstTwenty;
    // The first employee is left out of the first text, so its twenty names run from E-2 to E-21.
    for (std::size_t i = 2; i <= 21; ++i) firstTwenty += (i == 2 ? "E-" : ", E-") + std::to_string(i) + " A";
    // Of the 49,999 others 20 are named, which leaves 49,979.
    EXPECT_EQ(rows[0][1], "Bank account shared with " + firstTwenty + " and 49979 more");
    EXPECT_EQ(result.findings[0].title, "E-1 A: Bank account shared with " + firstTwenty + " and 49979 more");
    // A shortened list has a template of its own with a count placeholder, and the names value
    // holds just the twenty names shown.
    EXPECT_EQ(result.findings[0].change, (TemplatedText{"Bank account shared with {names} and {count} more",
                                                        {{"count", "49979"}, {"names", firstTwenty}}}));
    EXPECT_EQ(result.findings[0].detail, "000000");
    EXPECT_EQ(rows[49999][0], "E-50000 A");
    // The last holder's text starts with the first employee. The 36 characters checked here and
    // the 15 at the end cover both ends of the shortened text without building it in full.
    EXPECT_EQ(rows[49999][1].substr(0, 36), "Bank account shared with E-1 A, E-2 ");
    EXPECT_EQ(rows[49999][1].substr(rows[49999][1].size() - 15), " and 49979 more");
    EXPECT_EQ(result.metrics[3].value, "50000");
}

TEST(ComparePayrolls, SharedGroupsFollowTheirFirstAppearance) {
    // The accounts are chosen so that sorting by number would put B and C first. The group of A
    // comes first because A is the first row, and D follows A although it stands last in the file.
    const Table table =
        payroll({{"A", "1", "222222"}, {"B", "1", "111111"}, {"C", "1", "111111"}, {"D", "1", "222222"}});
    EXPECT_EQ(titles(compare(table, table)),
              (std::vector<std::string>{"A: Bank account shared with D", "D: Bank account shared with A",
                                        "B: Bank account shared with C", "C: Bank account shared with B"}));
}

TEST(ComparePayrolls, NoBankColumnMeansNoBankChecks) {
    const Table previous = payroll({{"E1", "100", "AAAAAA111"}, {"E2", "100", "BBBBBB222"}});
    // Both accounts change and become the same one, so with a bank column chosen these tables
    // would give changed and shared findings.
    const Table current = payroll({{"E1", "100", "CCCCCC333"}, {"E2", "100", "CCCCCC333"}});
    const ResultRecord result = compare(previous, current, choices(""));
    EXPECT_TRUE(result.findings.empty());
    // The totals are 200 on both sides in either run, and the summary keeps its wording whether or
    // not the bank checks ran.
    EXPECT_EQ(result.summary, compare(previous, previous, choices("bank")).summary);
}

TEST(ComparePayrolls, SamePayrollTwiceHasNothingToReview) {
    const Table table = payroll({{"E1", "100", "AAAAAA111"}, {"E2", "250.5", "BBBBBB222"}});
    const ResultRecord result = compare(table, table);
    EXPECT_TRUE(result.findings.empty());
    // At zero the last two figures turn to the good tone, where the worked example has warn and
    // bad.
    EXPECT_EQ(result.metrics, (std::vector<Metric>{{"Employees now", "2", Tone::neutral},
                                                   {"Gross change", "0.0%", Tone::neutral},
                                                   {"Changes to review", "0", Tone::good},
                                                   {"High risk", "0", Tone::good}}));
    EXPECT_EQ(result.summary.substr(0, 57), "Gross payroll went from 350.50 to 350.50. 0 changes need ");
    ASSERT_EQ(result.tables.size(), 1u);
    // The table is still present without changes; it just has no rows.
    EXPECT_TRUE(result.tables[0].rows.empty());
}

TEST(ComparePayrolls, EmptyPayrollsGiveAnEmptyResult) {
    // The columns exist and so pass the column checks; what is tested is a payroll without
    // employees.
    const Table empty = testing::headerOnlyTable({"id", "gross", "bank", "name"});
    const ResultRecord result = compare(empty, empty);
    EXPECT_TRUE(result.findings.empty());
    EXPECT_EQ(result.metrics[0].value, "0");
    // With a previous total of 0 there is nothing to divide by, so a dash stands in place of a
    // percentage.
    EXPECT_EQ(result.metrics[1].value, "-");
    EXPECT_EQ(result.summary,
              "Gross payroll went from 0.00 to 0.00. 0 changes need a look: new and departed employees, pay "
              "changes over 10%, changed bank accounts and bank accounts shared by two people (a classic "
              "ghost-employee sign).");
}

TEST(ComparePayrolls, RefusesInputsThatCannotBeCompared) {
    const Table full = payroll({{"E1", "100"}});
    // Builds a current payroll with the given columns and one data row of "1" in each, so that a
    // refusal can come from the columns alone.
    const auto withHeaders = [](const std::vector<std::string>& headers) {
        return buildTable({headers, std::vector<std::string>(headers.size(), "1")}, "cur.csv", std::nullopt);
    };
    struct Case {
        const char* name;
        TableMap tables;
        ValueMap values;
        std::string expected;
    };
    // When several things are wrong, the first check decides: previous table, current table, ID
    // choice, gross choice, then the chosen columns in the tables. So a run with nothing at all
    // asks for the previous payroll, and a table lacking both ID and gross is refused for the ID.
    // A bank column that is chosen must exist.
    const Case cases[] = {
        {"no previous payroll", {{"cur", full}}, choices(), "Add the previous payroll first."},
        {"no current payroll", {{"prev", full}}, choices(), "Add the current payroll first."},
        {"no tables, no columns", {}, {}, "Add the previous payroll first."},
        {"no ID column", {{"prev", full}, {"cur", full}}, {{"gross", "gross"}}, "Choose the employee ID column."},
        {"empty ID column",
         {{"prev", full}, {"cur", full}},
         {{"id", ""}, {"gross", ""}},
         "Choose the employee ID column."},
        {"no gross column", {{"prev", full}, {"cur", full}}, {{"id", "id"}}, "Choose the gross pay column."},
        {"current lacks gross",
         {{"prev", full}, {"cur", withHeaders({"id", "bank"})}},
         choices(),
         "The current payroll has no \"gross\" column. Use the same column names in both files."},
        {"current lacks ID and gross",
         {{"prev", full}, {"cur", withHeaders({"bank", "name"})}},
         choices(),
         "The current payroll has no \"id\" column. Use the same column names in both files."},
        {"current lacks bank",
         {{"prev", full}, {"cur", withHeaders({"id", "gross"})}},
         choices(),
         "The current payroll has no \"bank\" column. Use the same column names in both files."},
    };
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.tables, c.values), c.expected) << c.name;

    // Without a bank column chosen, and with names the current payroll lacks, the run goes ahead.
    const TableMap tables = {{"prev", full}, {"cur", withHeaders({"id", "gross"})}};
    EXPECT_EQ(failureOf(tables, choices("", "name")), "no error");
}

// Amounts no payroll holds would make totals and percentages overflow to "inf" and "nan":
// the first such cell stops the run with a sentence that names its payroll, file and row.
TEST(ComparePayrolls, RefusesGrossPayOutOfRange) {
    const std::string huge = "1000000000000000000000";    // 10^21
    const std::string tiny = "0.0000000000000000000001";  // 10^-22
    // One such amount still fits in a double, whose largest value is about 1.8 * 10^308, but the
    // sum of two does not.
    const std::string nearLargest(308, '9');              // about 10^308
    // Data rows are counted without the header here, so the first employee is row 1, whereas the
    // notices call that row 2.
    const auto refusal = [](const std::string& payroll, int row) {
        return "The gross pay in data row " + std::to_string(row) + " of the " + payroll +
               " payroll (payroll.csv) is out of range. Check the amount in that row.";
    };
    struct Case {
        const char* name;
        std::vector<Employee> previous;
        std::vector<Employee> current;
        std::string expected;
    };
    // The limits apply to the size of an amount, whatever its sign, and parentheses mark a
    // negative one. 10^21 is refused and 10^-21 still passes. Zero is below the lower limit but
    // allowed, and unreadable cells count as 0. With a bad cell in both payrolls the previous one
    // is named.
    const Case cases[] = {
        {"10^21 in the previous payroll", {{"E1", "100"}, {"E2", huge}}, {{"E1", "100"}}, refusal("previous", 2)},
        {"totals that would overflow",
         {{"E1", "100"}},
         {{"E1", nearLargest}, {"E2", nearLargest}},
         refusal("current", 1)},
        {"negative", {{"E1", "100"}}, {{"E1", "100"}, {"E2", "(1000000000000000000000)"}}, refusal("current", 2)},
        {"previous first", {{"E1", tiny}}, {{"E1", huge}}, refusal("previous", 1)},
        {"nearly 10^21 and 10^-21 pass",
         {{"E1", "0.000000000000000000001"}, {"E2", "-1"}},
         {{"E1", "999,999,999,999,999,000,000"}, {"E2", "1"}},
         "no error"},
        {"zeros and unreadable cells pass", {{"E1", "0"}, {"E2", "(0)"}}, {{"E1", "n/a"}, {"E2", ""}}, "no error"},
    };
    for (const Case& c : cases) {
        const TableMap tables = {{"prev", payroll(c.previous)}, {"cur", payroll(c.current)}};
        EXPECT_EQ(failureOf(tables, choices("")), c.expected) << c.name;
    }

    // The most extreme amounts that pass still give finite figures.
    const ResultRecord result = compare(payroll({{"E1", "0.000000000000000000001"}}),
                                        payroll({{"E1", "-999,999,999,999,999,000,000"}}), choices(""));
    std::string shown = result.summary;
    for (const Metric& metric : result.metrics) shown += " " + metric.value;
    for (const Finding& finding : result.findings) shown += " " + finding.title + " " + finding.detail;
    // This is a plain search through all the collected text, so the fixed wording of summary,
    // titles and details must not contain these letters either.
    for (const std::string word : {"inf", "nan"}) EXPECT_EQ(shown.find(word), std::string::npos) << shown;
}

}  // namespace
}  // namespace tallyvane
