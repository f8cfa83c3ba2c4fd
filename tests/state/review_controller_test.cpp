// The review controller: its transitions, overlapping operations and the results view's queries.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "compare/compare_payrolls.h"
#include "compare/payroll_tool.h"
#include "core/review_controller.h"
#include "import/import_error.h"
#include "import/read_table_file.h"
#include "test_dispatcher.h"
#include "test_mode.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

using testing::ScopedTestMode;
using testing::TestDispatcher;

// E1 is the same in both payrolls, while E2 goes from gross 2000 to 2600 (up 30%) and from net
// 1800 to 2300. The header rows are identical, so a column chosen in one table can also be found
// in the other.
constexpr const char* kPrevCsv =
    "Employee ID,Full Name,Gross,Net,IBAN\n"
    "E1,Ann Lee,1000,900,GB01\n"
    "E2,Bo Chan,2000,1800,GB02\n";
constexpr const char* kCurCsv =
    "Employee ID,Full Name,Gross,Net,IBAN\n"
    "E1,Ann Lee,1000,900,GB01\n"
    "E2,Bo Chan,2600,2300,GB02\n";

// The payroll tool, with its analysis made to fail on demand.
std::atomic<bool> analysisFails{false};
// The flag is read when the analysis runs, which may be on a worker thread, so it is atomic.
// Whoever sets it has to clear it once the run has finished, or later runs of this tool fail as
// well.
ResultRecord failingOnDemand(const TableMap& tables, const ValueMap& values) {
    if (analysisFails) throw std::runtime_error("disk full");
    return comparePayrolls(tables, values);
}

// A result with two tables, one with accented names, to search in.
ResultRecord fixedResult(const TableMap&, const ValueMap&) {
    const auto titled = [](Severity severity, const char* title) {
        Finding finding;
        finding.severity = severity;
        finding.title = title;
        return finding;
    };
    ResultRecord record;
    // The severities are high, medium, high and info. A filter on high therefore leaves positions
    // 0 and 2, and a filter on low matches nothing.
    record.findings = {titled(Severity::high, "A"), titled(Severity::medium, "B"), titled(Severity::high, "C"),
                       titled(Severity::info, "D")};
    // The cells are picked so that a search has one clear answer: "20" occurs only in Bo's 200,
    // "bo" only in row 1, and "y" only in row 1 of Banks. The differing row counts, 3 and 2, show
    // which table was searched when the query is empty. The last list of each table has one entry
    // per row.
    record.tables = {
        {"People",
         {"ID", "Name", "Gross"},
         {{"E1", "ÉMILE Durand", "100"}, {"E2", "Bo", "200"}, {"E3", "émile", "5"}},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"Banks", {"Account"}, {{"x"}, {"y"}}, {std::nullopt, std::nullopt}},
    };
    return record;
}

// A stored result with no tables is a different case from having no result at all; matchingRows
// has to cope with both.
ResultRecord resultWithoutTables(const TableMap&, const ValueMap&) { return ResultRecord{}; }

// Only the analysis is replaced in the copy, so slots, options, samples and default values stay
// those of the payroll tool.
ToolDescriptor payrollToolWith(AnalyzeFunction analyze) {
    ToolDescriptor tool = payrollTool();
    tool.analyze = analyze;
    return tool;
}

// The static is built on first use and lives until the program ends, so the returned reference
// outlasts any Harness given it.
const ToolDescriptor& flakyTool() {
    static const ToolDescriptor tool = payrollToolWith(&failingOnDemand);
    return tool;
}
const ToolDescriptor& fixedResultTool() {
    static const ToolDescriptor tool = payrollToolWith(&fixedResult);
    return tool;
}
const ToolDescriptor& emptyResultTool() {
    static const ToolDescriptor tool = payrollToolWith(&resultWithoutTables);
    return tool;
}

// Stands in for a table reader that fails with something other than an import error. The sentence
// expected for it ends in the text of the exception's what().
Table outOfMemory(const SharedBytes&, const std::string&, std::size_t) { throw std::bad_alloc(); }

// A controller on a test loop, recording `busy` at every notification.
struct Harness {
    // The observer is added in the constructor body, when every member already exists. It also
    // records the notifications of a test's setup, so tests clear busyAtNotify just before the
    // step they examine.
    explicit Harness(const ToolDescriptor& tool = payrollTool(), ReviewController::TableReader reader = &readTableFile)
        : controller(dispatcher, tool, reader) {
        // The lambda holds this, so a Harness must stay where it was built.
        controller.addObserver([this] { busyAtNotify.push_back(controller.busy()); });
    }

    void load(const std::string& slot, const std::string& bytes, const std::string& fileName) {
        bool done = false;
        controller.loadFile(slot, bytes, fileName, [&] { done = true; });
        // The outcome arrives through the dispatcher, so the loop has to be run until the callback
        // fires. ASSERT leaves only this helper, not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(dispatcher.runUntil([&] { return done; })) << "load of " << fileName << " never finished";
    }

    // The message-bar sentence of a picked file's load, if it got one.
    std::optional<std::string> loadPicked(const std::string& slot, const std::string& path) {
        bool done = false;
        std::optional<std::string> message;
        controller.loadPickedFile(slot, path, [&](std::optional<std::string> shown) {
            message = std::move(shown);
            done = true;
        });
        // EXPECT rather than ASSERT, because this function returns a value. No message does not
        // mean success: the file may have been refused as a table, which shows in error() instead.
        EXPECT_TRUE(dispatcher.runUntil([&] { return done; })) << "load of " << path << " never finished";
        return message;
    }

    bool run() {
        // The optional keeps "not answered yet" apart from an answer of false. If the run does not
        // finish, the test fails here and the caller gets false.
        std::optional<bool> outcome;
        controller.run([&](bool stored) { outcome = stored; });
        EXPECT_TRUE(dispatcher.runUntil([&] { return outcome.has_value(); })) << "run never finished";
        return outcome.value_or(false);
    }

    // Samples loaded, a result stored, then a failed load: result and error side by side.
    void resultBesideError() {
        // The order matters: a successful run clears the error, so the failing load has to come
        // last. That load keeps both the sample table and the result, which is how the two can
        // stand side by side.
        controller.loadSamples();
        ASSERT_TRUE(run());
        load("prev", "", "empty.csv");
        ASSERT_TRUE(controller.result());
        ASSERT_EQ(controller.error(), "The file is empty.");
    }

    // Declared before the controller that is built on it, so it is constructed first and destroyed
    // last.
    TestDispatcher dispatcher;
    ReviewController controller;
    // One entry per notification: the size counts them and the values give the course of busy. A
    // background operation leaves {true, false}, one entry for its start and one for its outcome.
    std::vector<bool> busyAtNotify;
};

class ReviewControllerTest : public ::testing::Test {
protected:
    // Tests that need outcomes in a fixed order declare their own ScopedTestMode with true.
    ScopedTestMode workers{false};  // real workers unless a test says otherwise
};

TEST_F(ReviewControllerTest, StartsEmptyWithDefaultValues) {
    Harness h;
    const auto& c = h.controller;
    EXPECT_TRUE(c.tables().empty());
    // Each option has an entry from the start, empty until a column is chosen; only the threshold
    // has a default, 10.
    EXPECT_EQ(c.values(), (ValueMap{{"id", ""}, {"gross", ""}, {"bank", ""}, {"name", ""}, {"change", "10"}}));
    EXPECT_FALSE(c.result());
    EXPECT_FALSE(c.error());
    EXPECT_FALSE(c.busy());
    EXPECT_FALSE(c.severityFilter());
    EXPECT_EQ(c.tableIndex(), 0);
    EXPECT_EQ(c.query(), "");
    EXPECT_FALSE(c.allInputsLoaded());
    // Asking for the headers of a slot without a table gives an empty list.
    EXPECT_TRUE(c.headerKeys("prev").empty());
}

TEST_F(ReviewControllerTest, SamplesLoadDirectlyWithColumnsChosen) {
    Harness h;
    // The edited threshold and the error of the next line are there to be undone: loadSamples has
    // to bring back 10 and clear the error.
    h.controller.setValue("change", "50");
    h.load("prev", "", "empty.csv");  // leaves an error behind
    h.busyAtNotify.clear();

    // The tables are in place when this call returns, so the dispatcher is not run before the
    // checks.
    h.controller.loadSamples();
    const auto& c = h.controller;
    EXPECT_EQ(h.busyAtNotify, std::vector<bool>{false}) << "one notification, busy never set";
    ASSERT_TRUE(c.allInputsLoaded());
    EXPECT_EQ(c.tables().at("prev").sourceName(), "sample-prev.csv");
    EXPECT_EQ(c.tables().at("cur").sourceName(), "sample-cur.csv");
    const auto keys = c.headerKeys("prev");  // employee, name, gross, net, bank_account
    ASSERT_EQ(keys.size(), 5u);
    // Net, at index 3, is chosen for no option. The threshold is back at its default instead of
    // the 50 set above.
    EXPECT_EQ(c.values(),
              (ValueMap{{"id", keys[0]}, {"gross", keys[2]}, {"bank", keys[4]}, {"name", keys[1]}, {"change", "10"}}));
    EXPECT_FALSE(c.error());
    EXPECT_FALSE(c.result());
}

TEST_F(ReviewControllerTest, LoadedFileIsStoredWithColumnsChosenAndOldOutcomeCleared) {
    Harness h;
    // Starts with both a result and an error, so that the successful load has both to clear.
    h.resultBesideError();
    h.busyAtNotify.clear();

    h.load("prev", kPrevCsv, "march.csv");
    const auto& c = h.controller;
    EXPECT_EQ(h.busyAtNotify, (std::vector<bool>{true, false}));
    EXPECT_EQ(c.tables().at("prev").sourceName(), "march.csv");
    // The expected choices are taken from the loaded table's own keys by position, so the test
    // does not depend on how a key is spelled.
    const auto keys = c.headerKeys("prev");
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(c.values().at("id"), keys[0]);
    EXPECT_EQ(c.values().at("gross"), keys[2]);
    EXPECT_EQ(c.values().at("bank"), keys[4]);
    EXPECT_EQ(c.values().at("name"), keys[1]);
    EXPECT_FALSE(c.result());
    EXPECT_FALSE(c.error());
}

// Every failed load shows a sentence and leaves the table, the column choices and the result.
TEST_F(ReviewControllerTest, FailedLoadKeepsTableValuesAndResult) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string fileName;
        ReviewController::TableReader reader;
        std::string error;
    };
    // Each row is refused for a different reason. The large file has 20971521 bytes, one more than
    // 20 * 1024 * 1024. The header-only file has no data row. The last row has good bytes, so its
    // failure comes from the reader alone.
    const Case cases[] = {
        {"empty file", "", "book.xlsx", &readTableFile, "The file is empty."},
        {"old workbook", std::string("\xD0\xCF\x11\xE0\x01\x02\x03\x04", 8), "data.xls", &readTableFile,
         "Old .xls files are not supported. Save the file as .xlsx or .csv."},
        {"over 20 MiB", std::string(20971521, 'a'), "big.csv", &readTableFile, "The file is larger than 20 MB."},
        {"header only", "a,b\n", "a.csv", &readTableFile, "The file needs a header row and at least one data row."},
        {"not an import error", kPrevCsv, "march.csv", &outOfMemory, "Could not read this file: std::bad_alloc"},
    };
    for (const auto& row : cases) {
        Harness h(payrollTool(), row.reader);
        h.controller.loadSamples();
        // Net is not what the automatic choice gives for gross, so a failed load that chose the
        // columns again would be noticed in the comparison of values below.
        h.controller.setValue("gross", "net");
        ASSERT_TRUE(h.run()) << row.name;
        // result() is a shared pointer, so the later comparison asks for the very same record, not
        // just an equal one.
        const auto result = h.controller.result();
        const auto values = h.controller.values();
        h.busyAtNotify.clear();

        // Alternately into either slot: the error says whose file it was.
        const std::string slot = (&row - cases) % 2 == 0 ? "prev" : "cur";
        h.load(slot, row.bytes, row.fileName);
        const auto& c = h.controller;
        EXPECT_EQ(c.error(), row.error) << row.name;
        EXPECT_EQ(c.errorSlot(), slot) << row.name;
        // The slot still holds the sample table, not the refused file.
        EXPECT_EQ(c.tables().at(slot).sourceName(), "sample-" + slot + ".csv") << row.name;
        EXPECT_EQ(c.values(), values) << row.name;
        EXPECT_EQ(c.result(), result) << row.name;
        EXPECT_EQ(h.busyAtNotify, (std::vector<bool>{true, false})) << row.name;
    }
}

TEST_F(ReviewControllerTest, PickedFilesAreReadInTheBackgroundAndRefusalsGoToTheMessageBar) {
    testing::ScratchFolder folder;
    const std::string good = folder.file("march.csv");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the file is loaded.
    std::ofstream(good) << kPrevCsv;
    const std::string empty = folder.file("empty.csv");
    std::ofstream(empty) << "";
    const std::string oversized = folder.file("huge.csv");
    std::ofstream(oversized) << "";
    // Gives the file a size one byte over the limit without writing that much content.
    std::filesystem::resize_file(oversized, kPickedFileSizeLimit + 1);

    Harness h;
    h.resultBesideError();
    const std::shared_ptr<const ResultRecord> result = h.controller.result();
    // Refused before reading as a table: only `busy` moved, the sentence is for the message bar.
    for (const auto& [path, sentence] :
         {std::pair{oversized, "The file is larger than 20 MB."},
          std::pair{folder.file("gone.csv"), "Could not read gone.csv: No such file or directory."}}) {
        // The error box still shows the sentence left by resultBesideError: a refusal for the
        // message bar neither replaces nor clears it. The second path was not created in the
        // folder, and its sentence names just the file, not the whole path.
        EXPECT_EQ(h.loadPicked("prev", path), sentence);
        EXPECT_EQ(h.controller.result(), result);
        EXPECT_EQ(h.controller.error(), "The file is empty.");
        EXPECT_FALSE(h.controller.busy());
    }
    // Read but refused as a table: the error box, as for loadFile.
    EXPECT_EQ(h.loadPicked("cur", empty), std::nullopt);
    EXPECT_EQ(h.controller.error(), "The file is empty.");
    // A good file replaces the slot's table.
    EXPECT_EQ(h.loadPicked("prev", good), std::nullopt);
    EXPECT_FALSE(h.controller.error());
    // The two data rows of kPrevCsv now stand in the slot.
    EXPECT_EQ(h.controller.tables().at("prev").rowCount(), 2u);
    EXPECT_FALSE(h.controller.busy());
}

TEST_F(ReviewControllerTest, ColumnChoiceSurvivesAReplacementThatStillHasIt) {
    Harness h;
    h.load("prev", kPrevCsv, "march.csv");
    // Index 3 is Net, whereas the automatic choice for gross is index 2. That makes the user's
    // choice distinguishable from a fresh one.
    const std::string net = h.controller.headerKeys("prev")[3];
    h.controller.setValue("gross", net);

    h.load("prev", kCurCsv, "april.csv");
    EXPECT_EQ(h.controller.values().at("gross"), net) << "the new table has the chosen column";

    // This file has no Net column, so the earlier choice cannot be kept and gross falls to the new
    // table's Gross column, at index 1.
    h.load("prev", "Employee ID,Gross\nE1,5\n", "may.csv");
    EXPECT_EQ(h.controller.values().at("gross"), h.controller.headerKeys("prev")[1]) << "chosen afresh";
}

TEST_F(ReviewControllerTest, SuccessfulRunStoresResultAndResetsTheSelection) {
    Harness h;
    h.resultBesideError();
    // Clears the result and the error, so that the selection below is made on a fresh form. The
    // failed load further down then adds an error but keeps the sample table, which leaves the run
    // with both payrolls.
    h.controller.loadSamples();
    h.controller.toggleSeverityFilter(Severity::high);
    h.controller.selectTable(1);
    // Has to come after selectTable, which empties the query.
    h.controller.setQuery("mira");
    h.load("cur", "", "empty.csv");
    h.busyAtNotify.clear();

    EXPECT_TRUE(h.run());
    const auto& c = h.controller;
    ASSERT_TRUE(c.result());
    EXPECT_FALSE(c.result()->findings.empty());
    EXPECT_FALSE(c.error());
    EXPECT_FALSE(c.severityFilter());
    EXPECT_EQ(c.tableIndex(), 0);
    EXPECT_EQ(c.query(), "");
    EXPECT_EQ(h.busyAtNotify, (std::vector<bool>{true, false}));
}

TEST_F(ReviewControllerTest, FailedRunShowsTheSentenceAndClearsTheResult) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> prepare;
        std::string error;
    };
    // Each preparation acts on a form that has just had a successful run. startOver and setValue
    // drop that result themselves, so the last case is the one that enters the failing run with a
    // result still stored.
    const Case cases[] = {
        {"previous payroll missing",
         [](Harness& h) {
             h.controller.startOver();
             h.load("cur", kCurCsv, "april.csv");
         },
         "Add the previous payroll first."},
        {"no employee ID column", [](Harness& h) { h.controller.setValue("id", ""); },
         "Choose the employee ID column."},
        {"any other failure", [](Harness&) { analysisFails = true; }, "Could not analyze these files: disk full"},
    };
    for (const auto& row : cases) {
        Harness h(flakyTool());
        h.controller.loadSamples();
        ASSERT_TRUE(h.run()) << row.name;
        row.prepare(h);
        h.busyAtNotify.clear();

        EXPECT_FALSE(h.run()) << row.name;
        // Reset as soon as the run is over and before the checks, so that the next test finds a
        // working analysis.
        analysisFails = false;
        EXPECT_EQ(h.controller.error(), row.error) << row.name;
        EXPECT_FALSE(h.controller.errorSlot()) << row.name << ": not about one file";
        EXPECT_FALSE(h.controller.result()) << row.name;
        EXPECT_EQ(h.busyAtNotify, (std::vector<bool>{true, false})) << row.name;
    }
}

// The error's slot goes and comes with the sentence of a failed load, so that the screen can
// name the payroll; a refused run is about no one file.
TEST_F(ReviewControllerTest, ErrorSlotFollowsTheFailedLoad) {
    Harness h;
    h.load("cur", "", "april.csv");
    EXPECT_EQ(h.controller.errorSlot(), "cur");
    h.controller.setValue("change", "5");
    EXPECT_EQ(h.controller.errorSlot(), "cur") << "an option edit keeps the error";
    h.load("cur", kCurCsv, "april.csv");
    EXPECT_FALSE(h.controller.error());
    EXPECT_FALSE(h.controller.errorSlot());
    h.load("prev", "a,b\n", "march.csv");
    EXPECT_EQ(h.controller.errorSlot(), "prev");
    // Both loads into prev have failed and cur holds april.csv, so the run is refused for the
    // missing previous payroll. Its error replaces the one that named prev.
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.controller.error(), "Add the previous payroll first.");
    EXPECT_FALSE(h.controller.errorSlot());
    // A new failed load sets the slot again before each way of clearing it: first startOver, then
    // loadSamples.
    h.load("prev", "", "march.csv");
    h.controller.startOver();
    EXPECT_FALSE(h.controller.errorSlot());
    h.load("prev", "", "march.csv");
    h.controller.loadSamples();
    EXPECT_FALSE(h.controller.errorSlot());
}

// A threshold the check cannot use is refused in the error box, and nothing is checked.
TEST_F(ReviewControllerTest, UnusableThresholdsAreRefusedBeforeTheCheck) {
    struct Case {
        const char* typed;
        std::optional<std::string> error;
        const char* summaryPart;
    };
    // A refused row has no summary to look at, so its last field is empty. In the accepted rows
    // the text from "over" to the comma pins the whole number: "over 10%," does not match a
    // summary that says 110%.
    const Case cases[] = {
        {"-3",
         "The percentage above which a pay change is flagged cannot be negative. Enter 0 or a larger number, "
         "such as 10.",
         ""},
        {"abc", "The percentage above which a pay change is flagged is not a number. Enter a number such as 10 or 7.5.",
         ""},
        {"", "Enter the percentage above which a pay change is flagged, such as 10.", ""},
        {"5.5", std::nullopt, "pay changes over 5.5%,"},
        {"10", std::nullopt, "pay changes over 10%,"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.controller.loadSamples();
        h.controller.setValue("change", c.typed);
        // The run has to succeed exactly when the row expects no error.
        EXPECT_EQ(h.run(), !c.error) << c.typed;
        EXPECT_EQ(h.controller.error(), c.error) << c.typed;
        if (c.error) {
            EXPECT_FALSE(h.controller.result()) << c.typed;
            continue;
        }
        ASSERT_TRUE(h.controller.result()) << c.typed;
        EXPECT_NE(h.controller.result()->summary.find(c.summaryPart), std::string::npos) << c.typed;
    }
}

TEST_F(ReviewControllerTest, RunWorksOnTheInputsAsTheyWereWhenItStarted) {
    Harness h;
    h.controller.loadSamples();
    std::optional<bool> stored;
    // Started directly instead of through h.run(), which would wait for the outcome; the edit has
    // to fall between the start and the outcome.
    h.controller.run([&](bool ok) { stored = ok; });
    h.controller.setValue("id", "");  // would fail the run if it reached the worker
    ASSERT_TRUE(h.dispatcher.runUntil([&] { return stored.has_value(); }));
    EXPECT_TRUE(*stored);
    EXPECT_TRUE(h.controller.result());
}

TEST_F(ReviewControllerTest, EditingAnOptionClearsTheResultButNotTheError) {
    Harness h;
    // The edit below drops the result, which was computed with the old threshold, but the error is
    // about a file and stays.
    h.resultBesideError();
    h.busyAtNotify.clear();

    h.controller.setValue("change", "25");
    EXPECT_EQ(h.controller.values().at("change"), "25");
    EXPECT_FALSE(h.controller.result());
    EXPECT_EQ(h.controller.error(), "The file is empty.");
    EXPECT_EQ(h.busyAtNotify.size(), 1u);
}

TEST_F(ReviewControllerTest, StartOverEmptiesTheFormButKeepsTheResultsViewSelection) {
    Harness h;
    h.resultBesideError();
    h.controller.toggleSeverityFilter(Severity::medium);
    // Selected before the query is set, since selecting a table empties the query.
    h.controller.selectTable(1);
    h.controller.setQuery("bo");
    h.controller.setValue("change", "40");

    h.controller.startOver();
    const auto& c = h.controller;
    EXPECT_TRUE(c.tables().empty());
    EXPECT_EQ(c.values(), (ValueMap{{"id", ""}, {"gross", ""}, {"bank", ""}, {"name", ""}, {"change", "10"}}));
    EXPECT_FALSE(c.result());
    EXPECT_FALSE(c.error());
    // The filter, the table and the query outlive startOver; a later successful run resets them.
    EXPECT_EQ(c.severityFilter(), Severity::medium);
    EXPECT_EQ(c.tableIndex(), 1);
    EXPECT_EQ(c.query(), "bo");
}

TEST_F(ReviewControllerTest, StartOverDuringARunStillStoresTheRunsResult) {
    Harness h;
    h.controller.loadSamples();
    std::optional<bool> stored;
    h.controller.run([&](bool ok) { stored = ok; });
    // The run works on the inputs it took at its start, so emptying the form neither stops it nor
    // makes it fail. Its result is then stored beside an empty form.
    h.controller.startOver();
    // The outcome is delivered by the dispatcher, which has not been run yet, so busy must still
    // be set however fast the worker was.
    EXPECT_TRUE(h.controller.busy()) << "start over leaves busy alone";

    ASSERT_TRUE(h.dispatcher.runUntil([&] { return stored.has_value(); }));
    EXPECT_TRUE(*stored);
    EXPECT_TRUE(h.controller.result());
    EXPECT_TRUE(h.controller.tables().empty());
    EXPECT_FALSE(h.controller.busy());
}

// Outcomes arrive in the order posted here (test mode), so the order of events is fixed.
TEST_F(ReviewControllerTest, OverlappingRunAndLoadEachStoreTheirOutcome) {
    ScopedTestMode inlineTasks(true);
    Harness h;
    h.controller.loadSamples();
    h.controller.run();
    h.controller.loadFile("cur", kCurCsv, "april.csv");
    // Both operations have finished their work, but neither outcome is stored until the dispatcher
    // runs it.
    ASSERT_EQ(h.dispatcher.queued(), 2u);

    ASSERT_TRUE(h.dispatcher.runOne());
    // Busy is a flag and not a count, so it goes false here although the load's outcome is still
    // queued.
    EXPECT_FALSE(h.controller.busy()) << "the first outcome clears the plain busy flag";
    EXPECT_TRUE(h.controller.result());

    ASSERT_TRUE(h.dispatcher.runOne());
    EXPECT_EQ(h.controller.tables().at("cur").sourceName(), "april.csv");
    EXPECT_FALSE(h.controller.result()) << "the load that finished later clears the result";
}

TEST_F(ReviewControllerTest, OutcomeArrivingAfterTheControllerIsGoneIsDropped) {
    ScopedTestMode inlineTasks(true);
    // Kept apart from the controller, unlike in Harness, because it has to outlive the controller
    // to deliver the outcome afterwards.
    TestDispatcher dispatcher;
    bool done = false;
    {
        ReviewController controller(dispatcher, payrollTool());
        controller.loadFile("prev", kPrevCsv, "march.csv", [&] { done = true; });
    }
    // The outcome was queued and is run, but it finds no controller and so does not call the
    // load's callback.
    EXPECT_TRUE(dispatcher.runOne());
    EXPECT_FALSE(done);
}

TEST_F(ReviewControllerTest, MatchingRowsSearchTheShownTableIgnoringCase) {
    struct Case {
        const char* name;
        std::optional<int> table;
        std::string query;
        std::vector<std::size_t> rows;
    };
    // Trimming covers the no-break space and the tab as well as plain spaces, and lower-casing
    // goes beyond ASCII: É finds both ÉMILE and émile. With two tables, index 7 is taken as 1 and
    // index -2 as 0.
    const Case cases[] = {
        {"empty query matches every row", 0, "", {0, 1, 2}},
        {"only spaces match every row", 0, "   ", {0, 1, 2}},
        {"accented lower case finds upper case", 0, "émile", {0, 2}},
        {"query trimmed and lower-cased", 0, " \u00A0ÉMILE\t", {0, 2}},
        {"any cell may contain it", 0, "20", {1}},
        {"nothing matches", 0, "zz", {}},
        {"second table", 1, "Y", {1}},
        {"index past the last table shows the last", 7, "", {0, 1}},
        {"negative index shows the first", -2, "", {0, 1, 2}},
        {"no index shows the first", std::nullopt, "bo", {1}},
    };
    Harness h(fixedResultTool());
    h.controller.loadSamples();
    ASSERT_TRUE(h.run());
    for (const auto& row : cases) {
        h.controller.selectTable(row.table);
        EXPECT_EQ(h.controller.query(), "") << row.name << ": selecting a table empties the query";
        h.controller.setQuery(row.query);
        // Trimming and lower-casing apply to the search only; the stored query keeps its spaces
        // and capitals.
        EXPECT_EQ(h.controller.query(), row.query) << row.name << ": kept as typed";
        EXPECT_EQ(h.controller.matchingRows(), row.rows) << row.name;
    }
}

TEST_F(ReviewControllerTest, MatchingRowsAreEmptyWithoutResultTables) {
    Harness h(emptyResultTool());
    EXPECT_TRUE(h.controller.matchingRows().empty()) << "no result";
    h.controller.loadSamples();
    ASSERT_TRUE(h.run());
    // With no tables there is no last one to fall back on for an index that is too high, so the
    // answer has to be empty.
    h.controller.selectTable(3);
    EXPECT_TRUE(h.controller.matchingRows().empty()) << "a result without tables";
}

TEST_F(ReviewControllerTest, SeverityFilterTogglesAndNarrowsTheFindings) {
    Harness h(fixedResultTool());
    EXPECT_TRUE(h.controller.visibleFindings().empty()) << "no result";
    h.controller.loadSamples();
    ASSERT_TRUE(h.run());
    // Joins the one-letter titles, so that a single comparison checks both which findings are
    // shown and their order.
    auto titles = [&] {
        std::string out;
        for (const auto& finding : h.controller.visibleFindings()) out += finding.title;
        return out;
    };
    EXPECT_EQ(titles(), "ABCD");
    h.controller.toggleSeverityFilter(Severity::high);
    EXPECT_EQ(titles(), "AC");
    // Positions count in the full list of findings, not in the narrowed one: A is at 0 and C at 2.
    EXPECT_EQ(h.controller.visibleFindingPositions(), (std::vector<std::size_t>{0, 2})) << "where the views find them";
    // Another severity replaces the current one instead of adding to it; toggling the same one
    // again switches the filter off.
    h.controller.toggleSeverityFilter(Severity::medium);
    EXPECT_EQ(titles(), "B");
    h.controller.toggleSeverityFilter(Severity::medium);
    EXPECT_EQ(titles(), "ABCD");
    EXPECT_FALSE(h.controller.severityFilter());
    h.controller.toggleSeverityFilter(Severity::low);
    EXPECT_EQ(titles(), "");
}

// The kind filter narrows the findings together with the severity filter; the counts are over
// all findings, whatever is shown.
TEST_F(ReviewControllerTest, KindFilterCombinesWithTheSeverityFilter) {
    Harness h;
    EXPECT_EQ(h.controller.findingKindCounts(), FindingKindCounts{}) << "no result";
    h.controller.loadSamples();
    ASSERT_TRUE(h.run());
    auto titles = [&] {
        std::vector<std::string> out;
        for (const auto& finding : h.controller.visibleFindings()) out.push_back(finding.title);
        return out;
    };
    // The counts are an array indexed by the numeric value of the kind.
    const auto count = [&](FindingKind kind) {
        return h.controller.findingKindCounts()[static_cast<std::size_t>(kind)];
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> shown;
    };
    // The steps build on each other, so their order matters. The severity filter set in the second
    // step stays on through the fourth, where toggling the shared kind a second time lifts the
    // kind filter and leaves every high finding. The fifth step lifts the severity filter before
    // it picks another kind.
    const Step steps[] = {
        {"new employees",
         [&] { h.controller.toggleKindFilter(FindingKind::newEmployee); },
         {"E-06 Sela Brandt: New on payroll", "E-07 Ulla Fenn: New on payroll"}},
        {"new and high: none", [&] { h.controller.toggleSeverityFilter(Severity::high); }, {}},
        {"shared and high",
         [&] { h.controller.toggleKindFilter(FindingKind::sharedAccount); },
         {"E-01 Mira Castell: Bank account shared with E-06 Sela Brandt",
          "E-06 Sela Brandt: Bank account shared with E-01 Mira Castell"}},
        {"high of every kind",
         [&] { h.controller.toggleKindFilter(FindingKind::sharedAccount); },
         {"E-03 Lio Marsh: Bank account changed", "E-01 Mira Castell: Bank account shared with E-06 Sela Brandt",
          "E-06 Sela Brandt: Bank account shared with E-01 Mira Castell"}},
        {"pay changes of every severity",
         [&] {
             h.controller.toggleSeverityFilter(Severity::high);
             h.controller.toggleKindFilter(FindingKind::payChange);
         },
         {"E-02 Tobin Reyes: Gross pay up 20.0%"}},
        {"departed",
         [&] { h.controller.toggleKindFilter(FindingKind::departed); },
         {"E-04 Ines Valko: No longer on payroll"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(titles(), step.shown) << step.name;
        // The counts stay the same at every step, whatever the filters hide; they add up to the
        // samples' seven findings.
        EXPECT_EQ(count(FindingKind::newEmployee), 2u) << step.name;
        EXPECT_EQ(count(FindingKind::departed), 1u) << step.name;
        EXPECT_EQ(count(FindingKind::payChange), 1u) << step.name;
        EXPECT_EQ(count(FindingKind::bankChanged), 1u) << step.name;
        EXPECT_EQ(count(FindingKind::sharedAccount), 2u) << step.name;
        EXPECT_EQ(count(FindingKind::other), 0u) << step.name;
    }
    EXPECT_EQ(h.controller.kindFilter(), FindingKind::departed);
    ASSERT_TRUE(h.run());
    EXPECT_FALSE(h.controller.kindFilter()) << "a new result shows every kind";
}

TEST_F(ReviewControllerTest, ObserversAreCalledInRegistrationOrderOnlyOnChanges) {
    // Built without Harness, which would register an observer of its own ahead of these.
    TestDispatcher dispatcher;
    ReviewController controller(dispatcher, payrollTool());
    std::string calls;
    controller.addObserver([&] { calls += 'a'; });
    // The returned handle is what removeObserver needs to take out this one observer.
    const auto b = controller.addObserver([&] { calls += 'b'; });
    controller.addObserver([&] { calls += 'c'; });

    controller.setQuery("x");
    EXPECT_EQ(calls, "abc");
    controller.removeObserver(b);
    // The index starts at 0, so having none is a change and is notified. It appends "ac" to the
    // "abc" already recorded: the removed observer is silent and the other two keep their order.
    controller.selectTable(std::nullopt);
    EXPECT_EQ(calls, "abcac");

    calls.clear();
    controller.resetValues();
    (void)controller.allInputsLoaded();
    (void)controller.headerKeys("prev");
    (void)controller.visibleFindings();
    (void)controller.findingKindCounts();
    (void)controller.matchingRows();
    EXPECT_EQ(calls, "") << "queries and resetValues do not notify";
}

}  // namespace
}  // namespace tallyvane
