// End-to-end: the built `tallyvane` program, driven as a user drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "compare/payroll_tool.h"
#include "core/tool_descriptor.h"
#include "import/open_file.h"
#include "run_program.h"
#include "tests/support/file_bytes.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::ProgramRun;

// The temporary stream closes at the end of the statement, so the file is complete when the
// program starts. Binary mode keeps \n from becoming \r\n on Windows.
void writeFile(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test works in a fresh folder that already holds the two samples.
class TallyvaneProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number and the test name keep tests that run at the same time in separate
        // folders.
        folder_ = fs::temp_directory_path() / ("tallyvane-e2e-" + std::to_string(::getpid()) + "-" + test->name());
        // Clears what an aborted run with the same process number may have left behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The program writes its own samples, so every test here depends on the samples command.
        // If it fails, the fatal assertion skips the test body.
        const ProgramRun samples = run({"samples", "."});
        ASSERT_EQ(samples.exitCode, 0) << samples.err;
    }
    void TearDown() override { fs::remove_all(folder_); }

    ProgramRun run(const std::vector<std::string>& arguments) const {
        // The test folder is the working folder, which is why the tests can pass bare file names.
        return testing::runProgram(TALLYVANE_PROGRAM, arguments, folder_.string());
    }
    ProgramRun checkSamples(std::vector<std::string> options) const {
        // The fixed part goes in front: {"--json"} becomes check sample-prev.csv sample-cur.csv
        // --json.
        options.insert(options.begin(), {"check", "sample-prev.csv", "sample-cur.csv"});
        return run(options);
    }
    [[nodiscard]] const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

TEST_F(TallyvaneProgram, SamplesAreTheBuiltInTexts) {
    for (const InputSlot& slot : payrollTool().inputs) {
        EXPECT_EQ(fileBytes(folder() / ("sample-" + slot.id + ".csv")), slot.sample) << slot.id;
    }
}

TEST_F(TallyvaneProgram, CheckPrintsTheSampleResultAsJson) {
    const ProgramRun check = checkSamples({"--json"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.err, "");
    const auto result = nlohmann::json::parse(check.out);

    // All values are text, already rounded and formatted. The gross change is (907,000 - 745,000)
    // / 745,000 = 0.2174, shown as 21.7%.
    const nlohmann::json metrics = nlohmann::json::parse(R"([
        {"label": "Employees now", "value": "6", "tone": "neutral"},
        {"label": "Gross change", "value": "21.7%", "tone": "neutral"},
        {"label": "Changes to review", "value": "7", "tone": "warn"},
        {"label": "High risk", "value": "3", "tone": "bad"}])");
    EXPECT_EQ(result.at("metrics"), metrics);
    EXPECT_TRUE(result.at("summary").get<std::string>().starts_with(
        "Gross payroll went from 745,000.00 to 907,000.00. 7 changes need a look:"));

    const auto& findings = result.at("findings");
    ASSERT_EQ(findings.size(), 7u);
    std::vector<std::string> severities;
    for (const auto& finding : findings) severities.push_back(finding.at("severity"));
    // Findings come with the most severe first. The three high ones match the "High risk" metric,
    // and all seven match "Changes to review".
    EXPECT_EQ(severities, (std::vector<std::string>{"high", "high", "high", "medium", "medium", "medium", "low"}));
    // Index 5 is the last of the medium findings. Its figure follows from the detail: 28,000 /
    // 140,000 = 20.0%.
    EXPECT_EQ(findings.at(5).at("title"), "E-02 Tobin Reyes: Gross pay up 20.0%");
    EXPECT_EQ(findings.at(5).at("detail"), "140,000.00 \u2192 168,000.00");

    ASSERT_EQ(result.at("tables").size(), 1u);
    const auto& table = result.at("tables").at(0);
    EXPECT_EQ(table.at("title"), "Changes");
    EXPECT_EQ(table.at("columns"), nlohmann::json({"Employee", "Change", "Before", "After"}));
    ASSERT_EQ(table.at("rows").size(), 7u);
    // Someone who left has no new pay, so the last cell is empty rather than 0.
    EXPECT_EQ(table.at("rows").at(2), nlohmann::json({"E-04 Ines Valko", "No longer on payroll", "95,000.00", ""}));
    // One severity for each row, in row order and not sorted as the findings are: index 2 is the
    // low one and belongs to the leaver checked above.
    EXPECT_EQ(table.at("rowSeverities"), nlohmann::json({"medium", "medium", "low", "medium", "high", "high", "high"}));
    EXPECT_FALSE(result.contains("notices")) << "the samples leave nothing out";
}

TEST_F(TallyvaneProgram, CheckPrintsAReadableResult) {
    const ProgramRun check = checkSamples({});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // The spaces are part of the check. Metric values start at column 19, two past the longest
    // label, "Changes to review" with 17 characters. Finding titles start two past the longest
    // severity, "medium".
    for (const std::string piece :
         {"Employees now      6\n", "High risk          3\n", "Findings (7)\n",
          "  high    E-03 Lio Marsh: Bank account changed\n", "  low     E-04 Ines Valko: No longer on payroll\n"}) {
        EXPECT_NE(check.out.find(piece), std::string::npos) << "missing: " << piece << "\nin:\n" << check.out;
    }
    EXPECT_EQ(check.out.find("Note: "), std::string::npos) << check.out;
}

// What the check left out follows the summary, in the readable output and in the JSON.
TEST_F(TallyvaneProgram, NoticesFollowTheSummary) {
    // Neither file has a bank column, E-2 has an unreadable old amount and E-1 an empty new one,
    // which gives three notices. Row numbers in them count the header as row 1, so E-2 is row 3
    // and E-1 is row 2.
    writeFile(folder() / "prev.csv", "ID,Gross\nE-1,100\nE-2,n/a\n");
    writeFile(folder() / "cur.csv", "ID,Gross\nE-1,\nE-2,200\n");
    const std::string noBank =
        "No bank account column is chosen, so changed bank accounts and bank accounts shared by two people were "
        "not checked.";
    const std::string previous = "The gross pay in row 3 of the previous payroll could not be read and counts as 0.";
    const std::string current = "The gross pay in row 2 of the current payroll could not be read and counts as 0.";

    const ProgramRun readable = run({"check", "prev.csv", "cur.csv"});
    ASSERT_EQ(readable.exitCode, 0) << readable.err;
    // One search text reaches from the end of the summary to the first finding, which fixes the
    // order of the notices and the blank lines around them. E-1 falls from 100 to 0, hence 100.0%.
    // E-2 rises from 0, which gives no percentage, and is not listed.
    EXPECT_NE(readable.out.find("(a classic ghost-employee sign).\n\nNote: " + noBank + "\nNote: " + previous +
                                "\nNote: " + current + "\n\nFindings (1)\n  medium  E-1: Gross pay down 100.0%\n"),
              std::string::npos)
        << readable.out;

    const ProgramRun json = run({"check", "prev.csv", "cur.csv", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out).at("notices"), nlohmann::json({noBank, previous, current}));
}

// A name planted with ESC [8m would hide every finding printed after it in a terminal.
TEST_F(TallyvaneProgram, ReadableResultShowsControlCharactersOfCells) {
    writeFile(folder() / "prev.csv", "ID,Name,Gross\nE-1,Ann,100\n");
    // The name is a quoted cell, so its line break belongs to the cell and does not end the row.
    writeFile(folder() / "cur.csv", "ID,Name,Gross\nE-1,Ann,100\nE-2,\"Eve\x1b[8m\nhigh\",100\n");
    const ProgramRun check = run({"check", "prev.csv", "cur.csv"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // The escape character and the line break come out as visible text. Printed raw, the break
    // would put "high" at the start of a line, where it could pass for a finding.
    EXPECT_NE(check.out.find("  medium  E-2 Eve\\x1b[8m\\nhigh: New on payroll\n"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find('\x1b'), std::string::npos);
}

TEST_F(TallyvaneProgram, WritesTheCsvExportAndTheDatedReport) {
    // The date is given because the report contains it: with the current day the comparison with
    // the stored file would fail on any other day.
    const ProgramRun check = checkSamples({"--csv", "changes.csv", "--report", "report.html", "--date", "2025-03-07"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(fileBytes(folder() / "changes.csv"), fileBytes(fs::path(TALLYVANE_TEST_DATA) / "sample-changes.csv"));
    EXPECT_EQ(fileBytes(folder() / "report.html"), fileBytes(fs::path(TALLYVANE_TEST_DATA) / "sample-report.html"));

    // Replacing an existing, longer file leaves the new content alone and no temporary file.
    writeFile(folder() / "changes.csv", std::string(100000, 'x'));
    // The old file holds 100,000 characters, so writing over it without cutting it off would leave
    // a tail of x behind the new content.
    ASSERT_EQ(checkSamples({"--csv", "changes.csv"}).exitCode, 0);
    EXPECT_EQ(fileBytes(folder() / "changes.csv"), fileBytes(fs::path(TALLYVANE_TEST_DATA) / "sample-changes.csv"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared with
    // the whole expected list.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"changes.csv", "report.html", "sample-cur.csv", "sample-prev.csv"}));
}

TEST_F(TallyvaneProgram, OptionsOverrideTheAutomaticChoice) {
    // Index 3 is the "High risk" metric. The output must be JSON, so the run needs --json.
    const auto highRisk = [](const ProgramRun& check) {
        return nlohmann::json::parse(check.out).at("metrics").at(3).at("value").get<std::string>();
    };
    // An empty column name switches the column off. Without bank accounts the three high findings
    // go, and 7 - 3 = 4 remain.
    const ProgramRun noBank = checkSamples({"--json", "--bank", ""});
    ASSERT_EQ(noBank.exitCode, 0) << noBank.err;
    EXPECT_EQ(highRisk(noBank), "0");
    EXPECT_EQ(nlohmann::json::parse(noBank.out).at("findings").size(), 4u);

    // The blanks around the number are ignored. At 25 the 20.0% rise of E-02 is no longer flagged,
    // which leaves 6 of the 7 findings.
    const ProgramRun wideThreshold = checkSamples({"--json", "--change", " 25 "});
    ASSERT_EQ(wideThreshold.exitCode, 0) << wideThreshold.err;
    const auto result = nlohmann::json::parse(wideThreshold.out);
    EXPECT_EQ(result.at("findings").size(), 6u);
    EXPECT_NE(result.at("summary").get<std::string>().find("pay changes over 25%,"), std::string::npos);
    // A decimal comma is accepted, while the summary writes the number with a point.
    const ProgramRun decimals = checkSamples({"--json", "--change", "19,5"});
    ASSERT_EQ(decimals.exitCode, 0) << decimals.err;
    EXPECT_NE(nlohmann::json::parse(decimals.out).at("summary").get<std::string>().find("pay changes over 19.5%,"),
              std::string::npos);

    // With no name column a title carries the ID alone: "E-03" in place of "E-03 Lio Marsh".
    const ProgramRun noName = checkSamples({"--json", "--name", ""});
    ASSERT_EQ(noName.exitCode, 0) << noName.err;
    EXPECT_EQ(nlohmann::json::parse(noName.out).at("findings").at(0).at("title"), "E-03: Bank account changed");
}

TEST_F(TallyvaneProgram, RefusalsPrintTheirSentenceAndExitWithOne) {
    writeFile(folder() / "empty.csv", "");
    // A sparse file one byte over the limit: refused on its size, never read.
    writeFile(folder() / "huge.csv", "");
    // 20 MB means 20 * 1024 * 1024 = 20,971,520 bytes here, and one more is too many.
    fs::resize_file(folder() / "huge.csv", 20971521);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    };
    // Exit code 1 stands for a well-formed command that cannot be carried out. The ID column is
    // required, so an empty --id is refused although an empty --bank or --name is accepted.
    const Case cases[] = {
        {"missing column",
         {"check", "sample-prev.csv", "sample-cur.csv", "--id", "nosuch"},
         "The current payroll has no \"nosuch\" column. Use the same column names in both files.\n"},
        {"no ID column",
         {"check", "sample-prev.csv", "sample-cur.csv", "--id", ""},
         "Choose the employee ID column.\n"},
        {"negative threshold",
         {"check", "sample-prev.csv", "sample-cur.csv", "--change", "-3"},
         "The percentage above which a pay change is flagged cannot be negative. Enter 0 or a larger number, such as "
         "10.\n"},
        {"unreadable threshold",
         {"check", "sample-prev.csv", "sample-cur.csv", "--change", "abc"},
         "The percentage above which a pay change is flagged is not a number. Enter a number such as 10 or 7.5.\n"},
        {"empty threshold",
         {"check", "sample-prev.csv", "sample-cur.csv", "--change", ""},
         "Enter the percentage above which a pay change is flagged, such as 10.\n"},
        {"empty file", {"check", "empty.csv", "sample-cur.csv"}, "The file is empty.\n"},
        {"empty table file", {"table", "empty.csv"}, "The file is empty.\n"},
        {"file over the limit", {"table", "huge.csv"}, "The file is larger than 20 MB.\n"},
        {"no such file", {"table", "nowhere.csv"}, "Could not read nowhere.csv: No such file or directory.\n"},
        {"unwritable output",
         {"check", "sample-prev.csv", "sample-cur.csv", "--csv", "no/such/folder/out.csv"},
         "Could not write no/such/folder/out.csv: No such file or directory.\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun refused = run(c.arguments);
        EXPECT_EQ(refused.exitCode, 1) << c.name;
        EXPECT_EQ(refused.err, c.err) << c.name;
        // Standard output stays empty even when only the export fails, so a caller never gets a
        // result together with an error.
        EXPECT_EQ(refused.out, "") << c.name;
    }
}

TEST_F(TallyvaneProgram, OutputsNeverReplaceAPayrollBeingChecked) {
    // The second path is spelled differently from the argument it collides with, and the link
    // added below has another name altogether. Comparing the texts of the paths would miss both.
    std::vector<std::vector<std::string>> cases = {
        {"--csv", "sample-prev.csv"},
        {"--report", "./sample-cur.csv"},
    };
    // Windows makes symbolic links only for a user with the privilege to, and Wine not at all.
    std::error_code noLink;
    // With the error_code argument a failure is reported in noLink instead of thrown, and the link
    // case is then left out. The link's target is relative to the folder the link is in.
    fs::create_symlink("sample-prev.csv", folder() / "alias.csv", noLink);
    if (!noLink) cases.push_back({"--csv", "alias.csv"});
    for (const auto& output : cases) {
        ASSERT_EQ(run({"samples", "."}).exitCode, 0);  // whatever a row before did
        const ProgramRun refused = checkSamples(output);
        EXPECT_EQ(refused.exitCode, 1) << output[1];
        // The message repeats the path as it was typed, not the file it leads to.
        EXPECT_EQ(refused.err, output[1] + " is one of the payroll files being checked.\n");
        EXPECT_EQ(refused.out, "") << output[1];
        // Both payrolls are compared with the built-in texts, as a refusal that came after the
        // file was opened for writing would already have emptied it.
        for (const InputSlot& slot : payrollTool().inputs) {
            EXPECT_EQ(fileBytes(folder() / ("sample-" + slot.id + ".csv")), slot.sample) << output[1];
        }
    }
}

// Names that no single-byte code page spells together: the command takes its arguments and
// opens and writes its files as Unicode on every system.
TEST_F(TallyvaneProgram, NamesAndArgumentsBeyondAscii) {
    const std::string previous = "Gehälter März.csv";
    const std::string current = "Зарплата 四月 ✓.csv";
    const std::string output = "Prüfung Ωμέγα.csv";
    writeFile(folder() / pathFromUtf8(previous), "ID,Name,Gross,Vorname\nE-1,Zoe,100,Zoë\n");
    // Name and Vorname differ on purpose, Lukasz against Łukasz, so the title shows which column
    // was used.
    writeFile(folder() / pathFromUtf8(current), "ID,Name,Gross,Vorname\nE-1,Zoe,100,Zoë\nE-2,Lukasz,200,Łukasz\n");

    // --name is given in lower case and still finds the column Vorname. Without the option the
    // plain name could be chosen and the title would not test the Unicode cell.
    const ProgramRun check = run({"check", previous, current, "--name", "vorname", "--csv", output, "--json"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // E-1 is the same in both files, so the first finding is about E-2, who is only in the current
    // one.
    EXPECT_EQ(nlohmann::json::parse(check.out).at("findings").at(0).at("title"), "E-2 Łukasz: New on payroll");
    EXPECT_NE(fileBytes(folder() / pathFromUtf8(output)).find("E-2 Łukasz"), std::string::npos);

    // The error output has to return the name in UTF-8 just as it was passed in.
    const ProgramRun missing = run({"table", "Lønn ✗.csv"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "Could not read Lønn ✗.csv: No such file or directory.\n");
    const ProgramRun unknownColumn = run({"check", previous, current, "--id", "Prénom"});
    EXPECT_EQ(unknownColumn.exitCode, 1);
    EXPECT_EQ(unknownColumn.err,
              "The current payroll has no \"Prénom\" column. Use the same column names in both files.\n");
}

// Lines ended by CR LF, as Windows programs write them, read as the same payroll.
TEST_F(TallyvaneProgram, CrLfFilesReadLikeLfFiles) {
    for (const InputSlot& slot : payrollTool().inputs) {
        std::string crlf;
        // Each line feed becomes two characters and all others are copied: "a\nb" turns into
        // "a\r\nb".
        for (const char c : slot.sample) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        // Guards the test itself: a sample without line feeds would come out unchanged and prove
        // nothing.
        ASSERT_NE(crlf, slot.sample);
        writeFile(folder() / ("crlf-" + slot.id + ".csv"), crlf);
    }
    const ProgramRun lf = checkSamples({"--json"});
    const ProgramRun crlf = run({"check", "crlf-prev.csv", "crlf-cur.csv", "--json"});
    ASSERT_EQ(crlf.exitCode, 0) << crlf.err;
    // The two runs read files with different names, so this also requires that the JSON does not
    // mention them.
    EXPECT_EQ(crlf.out, lf.out);
    // A carriage return left on a row would show up at the end of its last cell.
    EXPECT_EQ(crlf.out.find('\r'), std::string::npos);
}

TEST_F(TallyvaneProgram, WrongUsagePrintsTheUsageAndExitsWithTwo) {
    // The rows cover no command, an unknown one, too few or too many file arguments, a day that
    // does not exist, another date format, an option without its value and an unknown option. The
    // last two send both outputs to one file, once under two spellings.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"compare", "a", "b"},
        {"check", "sample-prev.csv"},
        {"check", "sample-prev.csv", "sample-cur.csv", "--date", "2025-02-30"},
        {"check", "sample-prev.csv", "sample-cur.csv", "--date", "7.3.2025"},
        {"check", "sample-prev.csv", "sample-cur.csv", "--id"},
        {"check", "sample-prev.csv", "sample-cur.csv", "--verbose"},
        {"table"},
        {"samples", "a", "b"},
        {"check", "sample-prev.csv", "sample-cur.csv", "--csv", "out.csv", "--report", "out.csv"},
        {"check", "sample-prev.csv", "sample-cur.csv", "--csv", "out.csv", "--report", "./out.csv"},
    };
    for (const auto& arguments : cases) {
        // Joined only for the failure message, to show which command line went wrong.
        std::string line;
        for (const std::string& argument : arguments) line += " " + argument;
        const ProgramRun wrong = run(arguments);
        EXPECT_EQ(wrong.exitCode, 2) << "tallyvane" << line;
        // Only the start of the usage text is compared, so options can be added further down
        // without touching this test.
        EXPECT_NE(wrong.err.find("Usage:\n  tallyvane samples DIR\n"), std::string::npos) << "tallyvane" << line;
    }
    // The last two rows name out.csv, so the clash has to be noticed before either output is
    // written.
    EXPECT_FALSE(fs::exists(folder() / "out.csv")) << "nothing is written on wrong usage";
    EXPECT_EQ(checkSamples({"--date", "2024-02-29", "--json"}).exitCode, 0) << "a leap day is a date";
}

TEST_F(TallyvaneProgram, TablePrintsTheReadTableAsJson) {
    // The separator is a semicolon, doubled quotation marks inside a quoted cell stand for one,
    // E-2's name has a leading blank and its row lacks the third cell.
    writeFile(folder() / "small.csv", "Employee ID;Name;Gross\nE-1;\"Zo\u00eb \"\"Z\"\"\";1.000,50\nE-2; Ann\n");
    const ProgramRun table = run({"table", "small.csv"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // Comparing the whole text fixes the order of the fields and the final line feed. Header keys
    // are lower case without blanks, the amount stays the text 1.000,50, the blank before Ann is
    // gone, and the short row is filled up with an empty cell.
    EXPECT_EQ(table.out,
              "{\"sourceName\":\"small.csv\",\"sheetName\":null,\"headerLabels\":[\"Employee ID\",\"Name\",\"Gross\"],"
              "\"headerKeys\":[\"employeeid\",\"name\",\"gross\"],"
              "\"rows\":[[\"E-1\",\"Zo\u00eb \\\"Z\\\"\",\"1.000,50\"],[\"E-2\",\"Ann\",\"\"]]}\n");
}

}  // namespace
}  // namespace tallyvane
