/*
 * Checks the HTML report as text: one complete page against a reference, and otherwise the
 * fragments that a rule decides, such as escaping, the row limit, empty blocks and the date. Each
 * test builds a result from the sample helpers, renders it with reportHtml and searches the
 * returned string. Markup is matched exactly, including which block follows which, so a change of
 * layout shows up here even when the content stays the same.
 */
#include "results/report_html.h"

#include <gtest/gtest.h>

#include "compare/payroll_tool.h"
#include "sample_result.h"

namespace tallyvane {
namespace {

// Sets just the id and the title; the other fields keep their defaults, so a test using this
// depends on nothing else about the tool.
ToolDescriptor toolTitled(std::string title) {
    ToolDescriptor tool;
    tool.id = "tallyvane";
    tool.title = std::move(title);
    return tool;
}

// Counts matches that do not overlap, since each search starts behind the last match. The piece
// must not be empty, or the search would never move on.
std::size_t countOf(const std::string& text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

TEST(ReportHtml, SampleResultMatchesTheReferencePage) {
    const std::string page = reportHtml(testing::sampleResult(), payrollTool(), CalendarDate{2025, 3, 7});
    testing::expectMatchesReference(page, "sample-report.html");
    EXPECT_NE(page.find("<h1>Tallyvane</h1><small>Generated 2025-03-07 \xC2\xB7 files analysed on this device</small>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>140,000.00 \xE2\x86\x92 168,000.00</td>"), std::string::npos);
    // The date is an argument, so rendering the same input twice has to give the same page.
    EXPECT_EQ(page, reportHtml(testing::sampleResult(), payrollTool(), CalendarDate{2025, 3, 7}));
}

TEST(ReportHtml, EscapesTextsOfTheResultAndTheTool) {
    ResultRecord result = testing::sampleResult();
    // The three texts land in a table cell, a finding and a metric, so each of those places has to
    // escape for itself. The slash is escaped as well, which is why Ltd follows &#47;.
    result.tables.at(0).rows.at(0).at(0) = "O'Brien & Sons / Ltd";
    result.findings.at(0).title = "<b>\"x\"</b>";
    result.metrics.at(0).label = "A/B";
    const std::string page = reportHtml(result, toolTitled("Pay & <Co>"), CalendarDate{2025, 3, 7});
    EXPECT_NE(page.find("<td>O&#39;Brien &amp; Sons &#47; Ltd</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>&lt;b&gt;&quot;x&quot;&lt;&#47;b&gt;</td>"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"c\">A&#47;B<b>6</b></div>"), std::string::npos);
    EXPECT_TRUE(page.starts_with(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Pay &amp; &lt;Co&gt; report</title>"));
    EXPECT_NE(page.find("<h1>Pay &amp; &lt;Co&gt;</h1>"), std::string::npos);
    EXPECT_TRUE(
        page.ends_with("<p><small>Made with Pay &amp; &lt;Co&gt; by Orlenwick \xC2\xB7 https://www.orlenwick.example"
                       "</small></p></body></html>"));
}

TEST(ReportHtml, ResultWithoutFindingsHasNoFindingsBlock) {
    const std::string page = reportHtml(testing::resultWithRows(1), toolTitled("Tallyvane"), CalendarDate{2025, 3, 7});
    EXPECT_EQ(page.find("Findings"), std::string::npos);
    EXPECT_EQ(page.find("<th>Severity</th>"), std::string::npos);
    // The summary paragraph runs straight into the table's heading in this match, so nothing can
    // stand between them where findings would go.
    EXPECT_NE(page.find("<div class=\"m\"><div class=\"c\">Changes to review<b>1</b></div></div><p>Many rows.</p>"
                        "<h2>Changes (1)</h2>"),
              std::string::npos);
}

TEST(ReportHtml, WritesAtMostTwoThousandRowsAndThenANote) {
    const std::string_view note = "<small>First 2,000 rows shown; export the CSV for all rows.</small>";
    struct Case {
        std::size_t rows;
        std::size_t written;
        bool note;
    };
    // 2,000 rows are the last size written whole and 2,001 the first that is cut. The heading
    // still gives the full count, 2001 in the second case, although E-2001 itself is left out.
    for (const Case c : {Case{2000, 2000, false}, Case{2001, 2000, true}}) {
        const std::string page =
            reportHtml(testing::resultWithRows(c.rows), toolTitled("Tallyvane"), CalendarDate{2025, 3, 7});
        // One header row besides the data rows.
        EXPECT_EQ(countOf(page, "<tr>"), c.written + 1) << c.rows << " rows";
        EXPECT_NE(page.find("<h2>Changes (" + std::to_string(c.rows) + ")</h2>"), std::string::npos) << c.rows;
        EXPECT_NE(page.find("<td>E-2000</td>"), std::string::npos) << c.rows << " rows";
        EXPECT_EQ(page.find("<td>E-2001</td>"), std::string::npos) << c.rows << " rows";
        EXPECT_EQ(page.find(note) != std::string::npos, c.note) << c.rows << " rows";
        if (c.note) {
            // Ties the note to its place, directly behind the table and before the closing line.
            EXPECT_NE(page.find(std::string("</table>") + std::string(note) + "<p><small>Made with"),
                      std::string::npos);
        }
    }
}

TEST(ReportHtml, TableWithoutRowsKeepsHeadingAndHeaderRow) {
    const std::string page = reportHtml(testing::resultWithRows(0), toolTitled("Tallyvane"), CalendarDate{2025, 3, 7});
    EXPECT_NE(page.find("<h2>Changes (0)</h2><table><tr><th>Employee</th><th>Change</th></tr></table><p><small>"),
              std::string::npos);
}

TEST(ReportHtml, DateIsPaddedMonthAndDay) {
    // Covers a two-digit month and a day that needs its zero; the sample page, dated 2025-03-07,
    // covers the padded month.
    const std::string page = reportHtml(testing::resultWithRows(0), toolTitled("T"), CalendarDate{2031, 12, 1});
    EXPECT_NE(page.find("Generated 2031-12-01 \xC2\xB7"), std::string::npos);
}

TEST(ReportHtml, FileNameAndConfirmation) {
    EXPECT_EQ(reportFileName("tallyvane"), "tallyvane-report.html");
    EXPECT_EQ(kReportConfirmation, "Report saved. Open it and print or save as PDF.");
}

}  // namespace
}  // namespace tallyvane
