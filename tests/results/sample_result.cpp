#include "sample_result.h"

#include <string>

namespace tallyvane::testing {

ResultRecord sampleResult() {
    // Written out by hand until the engine is available to build it from the samples.
    ResultRecord result;
    result.metrics = {{"Employees now", "6", Tone::neutral},
                      {"Gross change", "21.7%", Tone::neutral},
                      {"Changes to review", "7", Tone::warn},
                      {"High risk", "3", Tone::bad}};
    result.summary =
        "Gross payroll went from 745,000.00 to 907,000.00. 7 changes need a look: new and departed employees, "
        "pay changes over 10%, changed bank accounts and bank accounts shared by two people (a classic "
        "ghost-employee sign).";
    result.findings = {
        {Severity::high, "E-03 Lio Marsh: Bank account changed",
         "PK10MEZN0000000000000003 \u2192 PK99HABB0000000000000777"},
        {Severity::high, "E-01 Mira Castell: Bank account shared with E-06 Sela Brandt", "PK10MEZN0000000000000001"},
        {Severity::high, "E-06 Sela Brandt: Bank account shared with E-01 Mira Castell", "PK10MEZN0000000000000001"},
        {Severity::medium, "E-06 Sela Brandt: New on payroll", "130,000.00"},
        {Severity::medium, "E-07 Ulla Fenn: New on payroll", "99,000.00"},
        {Severity::medium, "E-02 Tobin Reyes: Gross pay up 20.0%", "140,000.00 \u2192 168,000.00"},
        {Severity::low, "E-04 Ines Valko: No longer on payroll", "95,000.00 \u2192 "},
    };
    ResultTable table;
    table.title = "Changes";
    table.columns = {"Employee", "Change", "Before", "After"};
    table.rows = {
        {"E-06 Sela Brandt", "New on payroll", "", "130,000.00"},
        {"E-07 Ulla Fenn", "New on payroll", "", "99,000.00"},
        {"E-04 Ines Valko", "No longer on payroll", "95,000.00", ""},
        {"E-02 Tobin Reyes", "Gross pay up 20.0%", "140,000.00", "168,000.00"},
        {"E-03 Lio Marsh", "Bank account changed", "PK10MEZN0000000000000003", "PK99HABB0000000000000777"},
        {"E-01 Mira Castell", "Bank account shared with E-06 Sela Brandt", "", "PK10MEZN0000000000000001"},
        {"E-06 Sela Brandt", "Bank account shared with E-01 Mira Castell", "", "PK10MEZN0000000000000001"},
    };
    table.rowSeverities = {Severity::medium, Severity::medium, Severity::low, Severity::medium,
                           Severity::high,   Severity::high,   Severity::high};
    result.tables = {table};
    return result;
}

ResultRecord resultWithRows(std::size_t rowCount) {
    ResultRecord result;
    result.metrics = {{"Changes to review", std::to_string(rowCount), Tone::warn}};
    result.summary = "Many rows.";
    ResultTable table;
    table.title = "Changes";
    table.columns = {"Employee", "Change"};
    for (std::size_t i = 0; i < rowCount; ++i) {
        table.rows.push_back({"E-" + std::to_string(i + 1), "New on payroll"});
        table.rowSeverities.push_back(Severity::medium);
    }
    result.tables = {table};
    return result;
}

}  // namespace tallyvane::testing
