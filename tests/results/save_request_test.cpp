// What the two save buttons hand to the save dialog and the message bar.
#include "results/save_request.h"

#include <gtest/gtest.h>

#include <memory>

#include "compare/payroll_tool.h"
#include "results/csv_export.h"
#include "sample_result.h"

namespace tallyvane {
namespace {

TEST(SaveRequestTest, TheTwoOutputsCarryTheirNameContentAndConfirmation) {
    const auto result = std::make_shared<const ResultRecord>(testing::sampleResult());
    const std::optional<OutputToSave> csv = csvSaveRequest(result, payrollTool());
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->suggestedName, "tallyvane-changes.csv");
    // `content` is a callable, so the text is made when it is called and not stored in the
    // request.
    EXPECT_EQ(csv->content(), csvText(result->tables.front()));
    EXPECT_EQ(csv->confirmation, "Changes saved.");

    // The date is passed in, so the expected report below can be built for the same day.
    const OutputToSave report = reportSaveRequest(result, payrollTool(), CalendarDate{2025, 3, 7});
    EXPECT_EQ(report.suggestedName, "tallyvane-report.html");
    EXPECT_EQ(report.content(), reportHtml(*result, payrollTool(), CalendarDate{2025, 3, 7}));
    EXPECT_EQ(report.confirmation, "Report saved. Open it and print or save as PDF.");

    EXPECT_EQ(defaultExtension(csv->suggestedName), "csv");
    EXPECT_EQ(defaultExtension(report.suggestedName), "html");
    // A name without a dot gives an empty extension.
    EXPECT_EQ(defaultExtension("notes"), "");
}

// The CSV export is of the table on show, named and confirmed after it.
TEST(SaveRequestTest, TheCsvExportIsOfTheChosenTable) {
    ResultRecord twoTables = testing::sampleResult();
    ResultTable accounts = twoTables.tables.front();
    // The title decides both names checked below: lower case with a hyphen in the file name, as
    // typed in the confirmation.
    accounts.title = "Shared accounts";
    // Rows and severities are cut to the same length to stay parallel; one row makes this table's
    // CSV differ from the first one's.
    accounts.rows.resize(1);
    accounts.rowSeverities.resize(1);
    twoTables.tables.push_back(accounts);
    const auto result = std::make_shared<const ResultRecord>(std::move(twoTables));

    // The index counts from zero, so 1 is the table just added.
    const std::optional<OutputToSave> csv = csvSaveRequest(result, payrollTool(), 1);
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->suggestedName, "tallyvane-shared-accounts.csv");
    EXPECT_EQ(csv->confirmation, "Shared accounts saved.");
    EXPECT_EQ(csv->content(), csvText(result->tables[1]));
    // One past the last table gives no request.
    EXPECT_FALSE(csvSaveRequest(result, payrollTool(), 2));
}

// An empty table list must give an empty optional, even with the default index.
TEST(SaveRequestTest, AResultWithoutATableHasNoCsvExport) {
    ResultRecord result = testing::sampleResult();
    result.tables.clear();
    EXPECT_FALSE(csvSaveRequest(std::make_shared<const ResultRecord>(std::move(result)), payrollTool()));
}

}  // namespace
}  // namespace tallyvane
