// Choosing columns from aliases, the column editor's entries and the analysis lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compare/payroll_tool.h"
#include "core/analysis_error.h"
#include "core/columns.h"
#include "core/tool_descriptor.h"
#include "import/table.h"
#include "tests/support/error_sentence.h"
#include "tests/support/header_only_table.h"

namespace tallyvane {
namespace {

// A table with the given header labels and one data row, so that it takes part in choices.
Table tableWithHeaders(const std::vector<std::string>& labels) {
    // The first inner vector is the header, the second the data row; bestColumn finds nothing in a
    // table without data rows.
    return buildTable({labels, std::vector<std::string>(labels.size(), "x")}, "test.csv", std::nullopt);
}

// The reference stays valid because payrollTool() returns the same constant object each time. A
// mistyped ID throws, which fails the test that asked for it.
const FieldDescriptor& field(const std::string& id) {
    for (const FieldDescriptor& f : payrollTool().fields) {
        if (f.id == id) return f;
    }
    throw std::logic_error("no field " + id);
}

// The values are taken by copy, so a test can compare its own map with the result. The table goes
// in as "prev", the slot that the column fields read.
ValueMap chooseFor(const Table& previous, ValueMap values = {}) {
    autoSelectColumns(payrollTool(), TableMap{{"prev", previous}}, values);
    return values;
}

TEST(NormalizeHeader, TrimsLowerCasesAndKeepsLettersAndDigits) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // A hex escape in a C++ literal runs on while hex digits follow. These texts work because N
    // and M are not hex digits; a letter from A to F there would need a split literal.
    const Case cases[] = {
        {"empty", "", ""},
        {"spaces and punctuation", "  Gross Pay (net) ", "grosspaynet"},
        {"suffixed key", "bank_account_2", "bankaccount2"},
        {"wide white space", "\xC2\xA0Name\xE3\x80\x80", "name"},
        {"accented letter dropped after lower-casing", "\xC3\x89MILE", "mile"},
        {"digits kept", "Q3-2024", "q32024"},
    };
    for (const Case& c : cases) EXPECT_EQ(normalizeHeader(c.text), c.expected) << c.name;
}

// An index-like key is a plain decimal number without leading zeros, up to 4294967294. Those sort
// by value, so "2" comes before "10"; "01" and 4294967295 count as names.
TEST(OrderHeaderKeys, PutsIndexLikeKeysFirstByValue) {
    const std::vector<std::string> keys = {"name",       "10",         "2",           "01", "0",
                                           "4294967294", "4294967295", "12345678901", "id"};
    // After the four numbers, the remaining keys keep the order they had in the input.
    const std::vector<std::string> expected = {"0",  "2",          "10",          "4294967294", "name",
                                               "01", "4294967295", "12345678901", "id"};
    EXPECT_EQ(orderHeaderKeys(keys), expected);
}

// Both keys contain "3", so the order in which the columns are tried decides the answer.
TEST(BestColumn, TriesIndexLikeCandidatesFirst) {
    // "132" comes first in the file, but "31" is the smaller index and is tried first.
    EXPECT_EQ(bestColumn(tableWithHeaders({"132", "31"}), {"3"}), "31");
}

TEST(BestColumn, ExactMatchOnlyForTheFirstAlias) {
    const Table table = tableWithHeaders({"Pay Grade", "Salary", "Pay"});
    // "paygrade" comes first in the file and contains "pay", so only the exact match explains this
    // answer.
    EXPECT_EQ(bestColumn(table, {"pay"}), "pay");
    // "salary" is tried for containment after "gross" found nothing; "Pay" is never matched exactly.
    EXPECT_EQ(bestColumn(table, {"gross", "salary", "pay"}), "salary");
    // A later alias naming a column exactly loses to an earlier one contained in another column.
    EXPECT_EQ(bestColumn(table, {"grade", "salary"}), "paygrade");
}

// Containment works both ways: no column contains "full name", but the alias contains the column
// "name".
TEST(BestColumn, MatchesWhenTheColumnIsInsideTheAlias) {
    EXPECT_EQ(bestColumn(tableWithHeaders({"Ref", "Name"}), {"full name"}), "name");
}

TEST(BestColumn, NothingWithoutDataRowsOrMatches) {
    // "employee" would match exactly, so the empty answer comes from the missing data rows alone.
    EXPECT_EQ(bestColumn(testing::headerOnlyTable({"employee", "gross"}), {"employee"}), "");
    EXPECT_EQ(bestColumn(tableWithHeaders({"Alpha", "Beta"}), {"gross", "salary"}), "");
}

TEST(AutoSelectColumns, ChoosesFromAliases) {
    struct Case {
        const char* name;
        std::vector<std::string> headers;
        ValueMap expected;
    };
    // Aliases are tried in the descriptor's order. For "Emp Code", "employee" and "id" find
    // nothing and "emp" does. In the third case "employee" finds "employeename" before "staff" is
    // tried, and the same column also serves as the name. A field without a match is set to an
    // empty value, not left out.
    const Case cases[] = {
        {"the samples",
         {"employee", "name", "gross", "net", "bank_account"},
         {{"id", "employee"}, {"gross", "gross"}, {"bank", "bankaccount"}, {"name", "name"}}},
        {"another program's names",
         {"Emp Code", "Full Name", "Gross Salary", "IBAN"},
         {{"id", "empcode"}, {"gross", "grosssalary"}, {"bank", "iban"}, {"name", "fullname"}}},
        {"an earlier alias contained in a column wins",
         {"Employee Name", "Staff Number"},
         {{"id", "employeename"}, {"gross", ""}, {"bank", ""}, {"name", "employeename"}}},
        {"no alias matches", {"Alpha", "Beta"}, {{"id", ""}, {"gross", ""}, {"bank", ""}, {"name", ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(chooseFor(tableWithHeaders(c.headers)), c.expected) << c.name;
}

TEST(AutoSelectColumns, KeepsAChoiceThatTheNewTableStillHas) {
    // "net" is a choice the aliases would not make, so finding it again below shows that it was
    // kept.
    const ValueMap picked = {{"id", "employee"}, {"gross", "net"}, {"bank", ""}, {"name", "name"}, {"change", "10"}};
    const ValueMap kept = chooseFor(tableWithHeaders({"Staff", "Net", "Gross", "IBAN"}), picked);
    EXPECT_EQ(kept.at("id"), "staff");
    EXPECT_EQ(kept.at("gross"), "net");
    EXPECT_EQ(kept.at("bank"), "iban");  // empty is no column of the table, so it is chosen afresh
    EXPECT_EQ(kept.at("name"), "");      // "name" left the table and nothing else matches
    EXPECT_EQ(kept.at("change"), "10");

    // This table has no "net" column, so the stored choice falls and the aliases choose "gross".
    EXPECT_EQ(chooseFor(tableWithHeaders({"Employee", "Gross"}), picked).at("gross"), "gross");
}

// The column fields read the "prev" slot, and only "cur" is loaded. The stored values must stay as
// they are, not be cleared.
TEST(AutoSelectColumns, LeavesFieldsAloneWithoutAPreviousPayroll) {
    const ValueMap before = {{"gross", "net"}, {"change", "10"}};
    ValueMap values = before;
    autoSelectColumns(payrollTool(), TableMap{{"cur", tableWithHeaders({"employee", "gross"})}}, values);
    EXPECT_EQ(values, before);
}

TEST(ColumnEntries, ListColumnsInFileOrderWithLabels) {
    // The empty header gets a key from its place in the file, counted from 1: "column2".
    const TableMap tables = {{"prev", tableWithHeaders({"10", "", "Gross Pay"})}};

    const ColumnEntries id = columnEntries(field("id"), tables, {});
    ASSERT_EQ(id.entries.size(), 3u);
    EXPECT_EQ(id.entries[0].key, "10");
    EXPECT_EQ(id.entries[1].key, "column2");
    EXPECT_EQ(id.entries[1].text, "column2");  // an empty label is shown by its key
    EXPECT_EQ(id.entries[2].key, "grosspay");
    EXPECT_EQ(id.entries[2].text, "Gross Pay");
    EXPECT_FALSE(id.chosen.has_value());  // nothing stored: no column is shown as chosen

    // An optional field has a "(none)" entry with an empty key in front, so a stored empty value
    // selects entry 0.
    const ColumnEntries bank = columnEntries(field("bank"), tables, {{"bank", ""}});
    ASSERT_EQ(bank.entries.size(), 4u);
    EXPECT_EQ(bank.entries[0].key, "");
    EXPECT_EQ(bank.entries[0].text, "(none)");
    EXPECT_EQ(bank.chosen, 0u);

    // The extra entry shifts the positions: "grosspay" is entry 2 of the required field, while
    // "column2" is entry 2 of the optional one and entry 1 of a required one.
    EXPECT_EQ(columnEntries(field("gross"), tables, {{"gross", "grosspay"}}).chosen, 2u);
    EXPECT_EQ(columnEntries(field("name"), tables, {{"name", "column2"}}).chosen, 2u);
    // A stored key that the table lacks selects nothing, instead of falling back to another
    // column.
    EXPECT_FALSE(columnEntries(field("gross"), tables, {{"gross", "net"}}).chosen.has_value());
}

TEST(ColumnEntries, WithoutATable) {
    const ColumnEntries id = columnEntries(field("id"), {}, {{"id", "employee"}});
    EXPECT_TRUE(id.entries.empty());
    EXPECT_FALSE(id.chosen.has_value());

    // For an optional field a missing value counts as empty, so "(none)" is chosen even with no
    // table and nothing stored.
    const ColumnEntries name = columnEntries(field("name"), {}, {});
    ASSERT_EQ(name.entries.size(), 1u);
    EXPECT_EQ(name.entries[0].text, "(none)");
    EXPECT_EQ(name.chosen, 0u);
}

TEST(RequireLookups, FailWithTheSentenceForTheUser) {
    const TableMap tables = {{"prev", tableWithHeaders({"a"})}};
    // Comparing addresses shows that the caller gets the table in the map itself, not a copy.
    EXPECT_EQ(&requireTable(tables, "prev", "previous payroll"), &tables.at("prev"));
    EXPECT_EQ(testing::errorSentence<AnalysisError>([&] { (void)requireTable(tables, "cur", "current payroll"); }),
              "Add the current payroll first.");

    EXPECT_EQ(requireColumn({{"id", "employee"}}, "id", "employee ID"), "employee");
    // A value that was never stored and one stored as empty fail with the same sentence.
    for (const ValueMap& values : {ValueMap{}, ValueMap{{"id", ""}}}) {
        EXPECT_EQ(testing::errorSentence<AnalysisError>([&] { (void)requireColumn(values, "id", "employee ID"); }),
                  "Choose the employee ID column.");
    }
}

}  // namespace
}  // namespace tallyvane
