// The payroll tool's descriptor: its texts, fields and built-in samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compare/compare_payrolls.h"
#include "compare/payroll_tool.h"
#include "core/columns.h"
#include "core/tool_descriptor.h"
#include "import/delimited_reader.h"

namespace tallyvane {
namespace {

// Puts a line break between lines and none after the last: {"a", "b"} gives "a\nb". The break
// depends on the text so far being non-empty, so empty lines at the start would leave no trace.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

TEST(PayrollTool, IsOneConstantWithTheProductTexts) {
    const ToolDescriptor& tool = payrollTool();
    // Equal addresses show that each call returns the same object, so references into the
    // descriptor can be kept.
    EXPECT_EQ(&tool, &payrollTool());
    EXPECT_EQ(tool.id, "tallyvane");
    EXPECT_EQ(tool.title, "Tallyvane");
    EXPECT_EQ(tool.tagline, "Check this payroll against the last one before you pay");
    EXPECT_EQ(tool.description,
              "Load last period's and this period's payroll. New and departed employees, unusual pay changes, "
              "changed bank accounts and accounts shared by two employees are listed for review before the "
              "money goes out.");
    EXPECT_EQ(tool.actionLabel, "Check payroll");
    EXPECT_EQ(tool.resultsLabel, "Results");
    EXPECT_FALSE(tool.icon.empty());
    // Compares function pointers: the tool must run comparePayrolls itself, not a wrapper around
    // it.
    EXPECT_EQ(tool.analyze, &comparePayrolls);
}

TEST(PayrollTool, HasThePreviousThenTheCurrentSlot) {
    const auto& inputs = payrollTool().inputs;
    // ASSERT ends the test here on a wrong size, before the indexing below could read past the
    // end.
    ASSERT_EQ(inputs.size(), 2u);
    // The slot IDs are the keys under which tables are stored in a TableMap, so renaming one
    // breaks the lookups by "prev" and "cur".
    EXPECT_EQ(inputs[0].id, "prev");
    EXPECT_EQ(inputs[0].label, "Previous payroll");
    EXPECT_EQ(inputs[0].hint, "CSV or XLSX: employee ID, gross pay, bank account");
    EXPECT_EQ(inputs[1].id, "cur");
    EXPECT_EQ(inputs[1].label, "Current payroll");
    EXPECT_EQ(inputs[1].hint, "Same columns as the previous one");
    for (const InputSlot& slot : inputs) EXPECT_FALSE(slot.reserved) << slot.id;
}

TEST(PayrollTool, HasFourColumnFieldsOnThePreviousPayrollAndTheThreshold) {
    struct Expected {
        std::string id, label, defaultValue, input;
        OptionKind kind;
        std::vector<std::string> aliases;
        bool optional;
    };
    // The order of the aliases matters, since an earlier one wins over a later one. The threshold
    // has no input slot because it reads no column, and it alone has a default value.
    const std::vector<Expected> expected = {
        {"id", "Employee ID", "", "prev", OptionKind::column, {"employee", "id", "emp", "staff", "number"}, false},
        {"gross", "Gross pay", "", "prev", OptionKind::column, {"gross", "salary", "pay", "amount"}, false},
        {"bank", "Bank account", "", "prev", OptionKind::column, {"bank", "iban", "account"}, true},
        {"name", "Name", "", "prev", OptionKind::column, {"name", "employee name", "full name"}, true},
        {"change", "Flag pay changes over (%)", "10", "", OptionKind::number, {}, false},
    };
    const auto& fields = payrollTool().fields;
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Adds the field's ID to failure messages, which would otherwise not tell which round of
        // the loop failed.
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(fields[i].id, expected[i].id);
        EXPECT_EQ(fields[i].label, expected[i].label);
        EXPECT_EQ(fields[i].note, "");
        EXPECT_EQ(fields[i].defaultValue, expected[i].defaultValue);
        EXPECT_EQ(fields[i].input, expected[i].input);
        EXPECT_EQ(fields[i].kind, expected[i].kind);
        EXPECT_EQ(fields[i].aliases, expected[i].aliases);
        EXPECT_TRUE(fields[i].options.empty());
        EXPECT_EQ(fields[i].optional, expected[i].optional);
    }
}

TEST(PayrollTool, SamplesAreThePlainCommaSeparatedTexts) {
    const auto& inputs = payrollTool().inputs;
    // The comparison is exact, down to the missing line break at the end.
    EXPECT_EQ(inputs[0].sample, joinLines({
                                    "employee,name,gross,net,bank_account",
                                    "E-01,Mira Castell,180000,152000,PK10MEZN0000000000000001",
                                    "E-02,Tobin Reyes,140000,121000,PK10MEZN0000000000000002",
                                    "E-03,Lio Marsh,210000,175000,PK10MEZN0000000000000003",
                                    "E-04,Ines Valko,95000,86000,PK10MEZN0000000000000004",
                                    "E-05,Oren Pike,120000,104000,PK10MEZN0000000000000005",
                                }));
    // Against the previous sample, E-04 is gone and E-06 and E-07 are new. E-02 rises from 140000
    // to 168000, which is 20% and over the default threshold of 10. E-03 has another account, and
    // E-06 uses the account of E-01. A changed row here can remove one of these findings from the
    // demonstration.
    EXPECT_EQ(inputs[1].sample, joinLines({
                                    "employee,name,gross,net,bank_account",
                                    "E-01,Mira Castell,180000,152000,PK10MEZN0000000000000001",
                                    "E-02,Tobin Reyes,168000,142000,PK10MEZN0000000000000002",
                                    "E-03,Lio Marsh,210000,175000,PK99HABB0000000000000777",
                                    "E-05,Oren Pike,120000,104000,PK10MEZN0000000000000005",
                                    "E-06,Sela Brandt,130000,112000,PK10MEZN0000000000000001",
                                    "E-07,Ulla Fenn,99000,90000,PK10MEZN0000000000000007",
                                }));
}

TEST(PayrollTool, SamplesLoadAndChooseTheirColumns) {
    const ToolDescriptor& tool = payrollTool();
    TableMap tables;
    // The samples go through the same reader as delimited text, so this also shows that they
    // parse.
    for (const InputSlot& slot : tool.inputs) {
        tables[slot.id] = readDelimitedTable(slot.sample, "sample-" + slot.id + ".csv");
    }
    // The header line is not counted: six lines give five data rows, seven give six.
    EXPECT_EQ(tables["prev"].rowCount(), 5u);
    EXPECT_EQ(tables["cur"].rowCount(), 6u);
    // The keys are normalized labels, hence "bankaccount" for "bank_account". Both samples need
    // the same keys, because the columns are chosen from the previous payroll and then read in
    // both.
    const std::vector<std::string> keys = {"employee", "name", "gross", "net", "bankaccount"};
    EXPECT_EQ(tables["prev"].headerKeys(), keys);
    EXPECT_EQ(tables["cur"].headerKeys(), keys);

    ValueMap values;
    // The defaults must be in place before the columns are chosen. The column fields start out
    // empty, which is no column of the table and so leads to a fresh choice.
    for (const FieldDescriptor& field : tool.fields) values[field.id] = field.defaultValue;
    autoSelectColumns(tool, tables, values);
    // The threshold keeps its default of "10", since choosing columns leaves number fields alone.
    EXPECT_EQ(
        values,
        (ValueMap{
            {"id", "employee"}, {"gross", "gross"}, {"bank", "bankaccount"}, {"name", "name"}, {"change", "10"}}));
}

}  // namespace
}  // namespace tallyvane
