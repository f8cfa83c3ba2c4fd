// The payroll check's descriptor: its texts, the two payroll slots with their samples,
// and the column and threshold options.
#include "compare/payroll_tool.h"
#include "compare/compare_payrolls.h"
#include "shell/translatable.h"

namespace tallyvane {
namespace {

// Lines joined by a single line feed, none after the last line.
constexpr const char* previousSample =
    "employee,name,gross,net,bank_account\n"
    "E-01,Mira Castell,180000,152000,PK10MEZN0000000000000001\n"
    "E-02,Tobin Reyes,140000,121000,PK10MEZN0000000000000002\n"
    "E-03,Lio Marsh,210000,175000,PK10MEZN0000000000000003\n"
    "E-04,Ines Valko,95000,86000,PK10MEZN0000000000000004\n"
    "E-05,Oren Pike,120000,104000,PK10MEZN0000000000000005";

// Set against the previous sample, this shows each kind of finding: E-02 rises from 140000 to
// 168000, which is 20 % and over the default 10; E-03 has another account; E-04 is gone; E-06 and
// E-07 are new; and E-06 carries the same account as E-01.
constexpr const char* currentSample =
    "employee,name,gross,net,bank_account\n"
    "E-01,Mira Castell,180000,152000,PK10MEZN0000000000000001\n"
    "E-02,Tobin Reyes,168000,142000,PK10MEZN0000000000000002\n"
    "E-03,Lio Marsh,210000,175000,PK99HABB0000000000000777\n"
    "E-05,Oren Pike,120000,104000,PK10MEZN0000000000000005\n"
    "E-06,Sela Brandt,130000,112000,PK10MEZN0000000000000001\n"
    "E-07,Ulla Fenn,99000,90000,PK10MEZN0000000000000007";

// Every column is tied to the "prev" slot, so one choice serves both payrolls. That is why
// readComparisonInputs insists that the current payroll has the chosen ID, gross and bank columns
// too.
FieldDescriptor columnField(std::string id, std::string label, std::vector<std::string> aliases, bool optional) {
    FieldDescriptor field;
    field.id = std::move(id);
    field.label = std::move(label);
    field.input = "prev";
    field.kind = OptionKind::column;
    field.aliases = std::move(aliases);
    field.optional = optional;
    return field;
}

// The slot and field ids set here are the keys that readComparisonInputs looks up, so renaming one
// means changing it there as well.
ToolDescriptor makePayrollTool() {
    ToolDescriptor tool;
    tool.id = "tallyvane";
    tool.title = "Tallyvane";
    tool.tagline = translatable("Check this payroll against the last one before you pay");
    tool.description = translatable(
        "Load last period's and this period's payroll. New and departed employees, unusual pay changes, "
        "changed bank accounts and accounts shared by two employees are listed for review before the money "
        "goes out.");
    tool.actionLabel = translatable("Check payroll");
    tool.resultsLabel = "Results";
    tool.icon = "id-badge";

    tool.inputs = {
        InputSlot{"prev", translatable("Previous payroll"), false,
                  translatable("CSV or XLSX: employee ID, gross pay, bank account"), previousSample},
        InputSlot{"cur", translatable("Current payroll"), false, translatable("Same columns as the previous one"),
                  currentSample},
    };

    FieldDescriptor change;
    change.id = "change";
    change.label = translatable("Flag pay changes over (%)");
    // A percentage written as text; readComparisonInputs divides the number by 100, so 10 becomes
    // the fraction 0.1.
    change.defaultValue = "10";
    change.kind = OptionKind::number;

    // Only the bank and name columns may stay unchosen: without the first the account checks are
    // skipped and a notice says so, without the second findings are labelled by ID alone.
    tool.fields = {
        columnField("id", translatable("Employee ID"), {"employee", "id", "emp", "staff", "number"}, false),
        columnField("gross", translatable("Gross pay"), {"gross", "salary", "pay", "amount"}, false),
        columnField("bank", translatable("Bank account"), {"bank", "iban", "account"}, true),
        columnField("name", translatable("Name"), {"name", "employee name", "full name"}, true),
        std::move(change),
    };
    tool.analyze = &comparePayrolls;
    return tool;
}

}  // namespace

const ToolDescriptor& payrollTool() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The language makes this initialization happen once even if threads call together.
    static const ToolDescriptor tool = makePayrollTool();
    return tool;
}

}  // namespace tallyvane
