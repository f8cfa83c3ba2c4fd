// The controller's two QML faces seen from C++, with the real dispatcher and runner: the
// Review face's properties, models and signals follow the controller through loads and runs,
// and its pick action has the controller read and parse the file in one worker task; the
// Results face's follow runs and the results view's selection. Registered twice: with
// TALLYVANE_TEST_MODE (tasks inline) and without it (a worker thread each).
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "compare/payroll_tool.h"
#include "core/qt/review_adapter.h"
#include "qt_test_support.h"
#include "results/qt/results_adapter.h"
#include "shell/background_runner.h"
#include "shell/qt/base/face_support.h"
#include "shell/qt/base/qml_enums.h"
#include "shell/qt/event_loop_dispatcher.h"

using tallyvane::ResultsAdapter;
using tallyvane::ReviewAdapter;
using tallyvane::testing::roleColumn;
using tallyvane::testing::roleValue;
using tallyvane::testing::shownText;

namespace {

// Milliseconds given to QSignalSpy::wait(), so 20 seconds. A wait ends as soon as its signal
// arrives; the full time passes only when the signal never comes.
constexpr int kWait = 20000;

// The thread that ran the last analysis of the recording tool.
std::atomic<std::thread::id> analysisThread;

// Stands in for the tool's own analysis: notes the calling thread, then hands the work on
// unchanged, so the results are the real ones. The note is atomic because a worker may write it
// while the test thread reads it later.
tallyvane::ResultRecord recordingAnalysis(const tallyvane::TableMap& tables, const tallyvane::ValueMap& values) {
    analysisThread = std::this_thread::get_id();
    return tallyvane::payrollTool().analyze(tables, values);
}

// A copy of the payroll tool that differs only in its analysis function; slots, fields and texts
// stay those of the original. The static is built at the first call and lives until the program
// ends, so the returned reference stays good for each test's controller.
const tallyvane::ToolDescriptor& recordingTool() {
    static const tallyvane::ToolDescriptor tool = [] {
        tallyvane::ToolDescriptor copy = tallyvane::payrollTool();
        copy.analyze = &recordingAnalysis;
        return copy;
    }();
    return tool;
}

// How often the controller read a picked file's bytes as a table, and on which thread it last did.
std::atomic<int> tableReads{0};
// Unlike the count, this is not reset between tests, so it means something only after a read in
// the same test. The thread noted for the analysis works the same way.
std::atomic<std::thread::id> tableReadThread;

// Passed to the controller in place of the plain reader. The count goes up before parsing starts,
// so a read is counted however the parsing ends.
tallyvane::Table recordingTableReader(const tallyvane::SharedBytes& bytes, const std::string& fileName,
                                      std::size_t sizeLimit) {
    ++tableReads;
    tableReadThread = std::this_thread::get_id();
    return tallyvane::readTableFile(bytes, fileName, sizeLimit);
}

// The row of a model whose role `key` holds `value`; -1 when none does.
int rowWhere(const QAbstractItemModel& model, const QByteArray& key, const QString& value) {
    // The first matching row wins. A QString is compared with the role's QVariant, so the role has
    // to hold text for a match.
    return roleColumn(model, key).indexOf(value);
}

// Returns the full path inside the temporary directory. A short write aborts the run through
// qFatal, since a test on half a file would mislead. The QFile closes on return, which flushes the
// bytes before anyone reads the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

// Gives the file its length through resize() and no buffer, so a test of the size limit need not
// build 20 MB of content in memory.
QString sizedFile(const QTemporaryDir& dir, const QString& name, qint64 size) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) qFatal("cannot size %s", qPrintable(name));
    return file.fileName();
}

}  // namespace

class ReviewAdapterTest : public QObject {
    Q_OBJECT
private:
    // Set up first and examined last in each test, so warnings raised while the objects are built
    // or torn down count too. It is an optional so that each test can start a new recorder.
    std::optional<tallyvane::testing::WarningRecorder> warnings_;
    // The objects from here on are declared in the order they depend on one another: the
    // controller uses the dispatcher, and both adapters use the controller. init() builds them in
    // this order and cleanup() takes them down in reverse.
    std::unique_ptr<tallyvane::EventLoopDispatcher> dispatcher_;
    std::unique_ptr<tallyvane::ReviewController> controller_;
    // Shared by both adapters and read directly by the tests to see which paths a pick has
    // recorded. It must outlive the adapters.
    tallyvane::PickedFiles picked_;
    std::unique_ptr<ReviewAdapter> review_;
    std::unique_ptr<ResultsAdapter> results_;
    // Check that every model's announcements match its content, throughout each test.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> modelTesters_;

    // Runs the check; its outcome, or nothing when none arrived in time.
    std::optional<bool> runAndWait() {
        // The spy must exist before run() so that it misses no emission. wait() only returns true
        // for a signal that comes while it waits, so this relies on the outcome arriving through
        // the event loop and not inside run(), in inline mode as well.
        QSignalSpy finished(review_.get(), &ReviewAdapter::runFinished);
        review_->run();
        if (!finished.wait(kWait)) return std::nullopt;
        return finished.first().first().toBool();
    }

    // Picks a file; whether its load reached the controller and ended in time.
    [[nodiscard]] bool loadAndWait(const QString& slotId, const QString& path) {
        QSignalSpy finished(review_.get(), &ReviewAdapter::fileLoadFinished);
        review_->pickFile(slotId, QUrl::fromLocalFile(path));
        return finished.wait(kWait) && finished.first().first().toString() == slotId;
    }

    // Picks a file that must be refused before it is parsed; the message bar's text, or nothing.
    std::optional<QString> pickRefused(const QUrl& url) {
        QSignalSpy message(review_.get(), &ReviewAdapter::transientMessage);
        QSignalSpy loaded(review_.get(), &ReviewAdapter::fileLoadFinished);
        review_->pickFile(QStringLiteral("prev"), url);
        // The message may already have come inside pickFile(), and wait() would then sit out its
        // time for a second one. So the spy is looked at first, and the wait happens only while it
        // is empty.
        if ((message.isEmpty() && !message.wait(kWait)) || message.count() != 1 || loaded.count() != 0)
            return std::nullopt;
        if (review_->busy()) return std::nullopt;  // a refused file leaves the controller idle again
        // The signal carries the text first and the display time second.
        if (message.first().at(1).toInt() != tallyvane::kMessageDuration) return std::nullopt;
        return message.first().first().toString();
    }

    // Finds the card by its slot id and not by a fixed row, so tests do not depend on the order of
    // the cards.
    [[nodiscard]] QVariant slotRole(const QString& slotId, const QByteArray& role) const {
        const auto& inputs = *review_->inputs();
        return roleValue(inputs, rowWhere(inputs, "slotId", slotId), role);
    }

    [[nodiscard]] QVariant fieldRole(const QString& fieldId, const QByteArray& role) const {
        const auto& fields = *review_->fields();
        return roleValue(fields, rowWhere(fields, "fieldId", fieldId), role);
    }

private slots:
    // Qt Test calls this before each test function, so no test sees the files, options or results
    // of another.
    void init() {
        warnings_.emplace();
        // The counter is a global and outlives the fixture, so it has to be set back by hand.
        tableReads = 0;
        dispatcher_ = std::make_unique<tallyvane::EventLoopDispatcher>();
        controller_ =
            std::make_unique<tallyvane::ReviewController>(*dispatcher_, recordingTool(), &recordingTableReader);
        // Emptied before the adapters are built on it, so that paths from the previous test do not
        // carry over.
        picked_ = {};
        review_ = std::make_unique<ReviewAdapter>(*controller_, picked_);
        results_ = std::make_unique<ResultsAdapter>(*controller_, *dispatcher_, picked_);
        QAbstractItemModel* models[] = {review_->inputs(),         review_->fields(),    results_->metrics(),
                                        results_->severityChips(), results_->findings(), results_->rows()};
        // The testers are attached while the models still hold their starting content, so they
        // follow each later insertion, removal and change. In QtTest mode an inconsistency is
        // reported as a failure of the running test.
        for (QAbstractItemModel* model : models) {
            modelTesters_.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }

    void cleanup() {
        // The testers go first because they watch models that belong to the adapters. The adapters
        // then go before the controller they refer to, and the controller before its dispatcher.
        modelTesters_.clear();
        results_.reset();
        review_.reset();
        controller_.reset();
        dispatcher_.reset();
        // Comes after the teardown, so a warning from a destructor also fails the test.
        tallyvane::testing::expectNoWarnings(warnings_);
    }

    void startsWaitingForFiles() {
        QVERIFY(!review_->busy());
        QVERIFY(!results_->hasResult());
        QVERIFY(!review_->allInputsLoaded());
        QCOMPARE(review_->error(), QString());
        QCOMPARE(review_->tool().value(QStringLiteral("id")).toString(), QStringLiteral("tallyvane"));
        QCOMPARE(review_->inputs()->count(), 2);
        // One value per card, in row order: neither the previous nor the current payroll has a
        // file yet.
        QCOMPARE(roleColumn(*review_->inputs(), "loaded"), QVariantList({false, false}));
        QCOMPARE(slotRole(QStringLiteral("prev"), "hint").toString(),
                 QStringLiteral("CSV or XLSX: employee ID, gross pay, bank account"));
        // Only the threshold shows until the previous payroll is loaded.
        QCOMPARE(review_->fields()->count(), 5);
        QCOMPARE(fieldRole(QStringLiteral("change"), "value").toString(), QStringLiteral("10"));
        QVERIFY(fieldRole(QStringLiteral("change"), "shown").toBool());
        QVERIFY(!fieldRole(QStringLiteral("id"), "shown").toBool());
        QCOMPARE(results_->shownTableIndex(), -1);
        QCOMPARE(results_->severityFilter(), int(tallyvane::QmlSeverity::None));
        QCOMPARE(results_->metrics()->count(), 0);
        QCOMPARE(results_->rows()->columns(), QStringList());
    }

    void samplesFillTheSlotsAndChooseColumns() {
        // Watching both signals tells an update in place from a rebuild: a reset would bring the
        // same content but make the views drop and recreate their cards.
        QSignalSpy inputChanges(review_->inputs(), &QAbstractItemModel::dataChanged);
        QSignalSpy inputResets(review_->inputs(), &QAbstractItemModel::modelReset);
        QSignalSpy loaded(review_.get(), &ReviewAdapter::allInputsLoadedChanged);
        QSignalSpy busy(review_.get(), &ReviewAdapter::busyChanged);
        review_->loadSamples();

        QCOMPARE(inputChanges.count(), 2);  // each card changed in place
        QCOMPARE(inputResets.count(), 0);
        // Two files are loaded but the property turns true once, with the second, so one signal is
        // expected.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(busy.count(), 0);  // samples are read directly
        QVERIFY(review_->allInputsLoaded());
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileName").toString(), QStringLiteral("sample-prev.csv"));
        QCOMPARE(shownText(slotRole(QStringLiteral("prev"), "fileSummary")),
                 QStringLiteral("sample-prev.csv · 5 rows"));
        QCOMPARE(shownText(slotRole(QStringLiteral("cur"), "fileSummary")), QStringLiteral("sample-cur.csv · 6 rows"));
        QCOMPARE(slotRole(QStringLiteral("cur"), "rowCount").toInt(), 6);
        QCOMPARE(slotRole(QStringLiteral("prev"), "headerKeys").toStringList(),
                 review_->headerKeys(QStringLiteral("prev")));

        QCOMPARE(fieldRole(QStringLiteral("id"), "value").toString(), QStringLiteral("employee"));
        QCOMPARE(fieldRole(QStringLiteral("id"), "kind").toInt(), int(tallyvane::QmlOptionKind::Column));
        QCOMPARE(fieldRole(QStringLiteral("change"), "kind").toInt(), int(tallyvane::QmlOptionKind::Number));
        // The number in the key is 2 once both samples are in; editingAnOptionClearsTheResult sees
        // it at 0 after startOver().
        QCOMPARE(fieldRole(QStringLiteral("change"), "editorKey").toString(), QStringLiteral("change-2"));
        QVERIFY(fieldRole(QStringLiteral("bank"), "shown").toBool());
        const QStringList bankTexts = fieldRole(QStringLiteral("bank"), "entryTexts").toStringList();
        const QStringList bankKeys = fieldRole(QStringLiteral("bank"), "entryKeys").toStringList();
        // A field that may stay unset offers one entry more than there are columns: 1 + 5 = 6. The
        // "id" field below has no "(none)" and offers just 5.
        QCOMPARE(bankTexts.size(), 6);  // "(none)" and the five columns
        QCOMPARE(bankTexts.first(), QStringLiteral("(none)"));
        QCOMPARE(bankKeys.first(), QString());
        // Texts and keys are parallel lists and chosenIndex points into both, so the key at that
        // index must be the field's stored value.
        QCOMPARE(bankKeys.value(fieldRole(QStringLiteral("bank"), "chosenIndex").toInt()),
                 fieldRole(QStringLiteral("bank"), "value").toString());
        QCOMPARE(fieldRole(QStringLiteral("id"), "entryTexts").toStringList().size(), 5);

        // Loading the same samples again changes nothing that is shown.
        QSignalSpy fieldChanges(review_->fields(), &QAbstractItemModel::dataChanged);
        // The input spy runs on from the first load, so its count must stay at 2. The field spy
        // was made only now, so it must stay at 0.
        review_->loadSamples();
        QCOMPARE(inputChanges.count(), 2);
        QCOMPARE(fieldChanges.count(), 0);
    }

    void runShowsTheResult() {
        review_->loadSamples();
        QSignalSpy busy(review_.get(), &ReviewAdapter::busyChanged);
        QSignalSpy result(results_.get(), &ResultsAdapter::resultChanged);
        // Starts as true, so the check below also fails if the signal never arrives.
        bool busyWhenResultArrived = true;
        // Reads the property at the very moment of the signal, which a spy looked at afterwards
        // could not tell.
        connect(results_.get(), &ResultsAdapter::resultChanged, this, [&] { busyWhenResultArrived = review_->busy(); });

        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QCOMPARE(busy.count(), 2);  // set, then cleared with the result
        QCOMPARE(result.count(), 1);
        QVERIFY(!busyWhenResultArrived);  // every property is current when a signal goes out
        QVERIFY(results_->hasResult());
        QCOMPARE(results_->metrics()->count(), 4);
        QVERIFY(!results_->summary().isEmpty());
        QVERIFY(results_->findings()->count() > 0);
        // With no filter set and fewer findings than would be cut, shown and total agree, and the
        // line that tells how many are shown stays empty.
        QCOMPARE(results_->findings()->totalCount(), results_->findings()->count());
        QCOMPARE(shownText(results_->findings()->countLine()), QString());

        // The chips' counts must add up to all findings, so no finding is left out or counted
        // under two severities.
        int counted = 0;
        for (const QVariant& count : roleColumn(*results_->severityChips(), "count")) counted += count.toInt();
        QCOMPARE(counted, results_->findings()->totalCount());
        QCOMPARE(roleColumn(*results_->severityChips(), "selected").count(true), 0);

        const auto& rows = *results_->rows();
        QCOMPARE(results_->shownTableIndex(), 0);
        QCOMPARE(results_->tableChoices().size(), 1);
        // A choice is labelled with the table's title and its full row count: a table titled
        // "Rows" with 6 rows would read "Rows (6)".
        QCOMPARE(shownText(results_->tableChoices().first()),
                 rows.title() + QStringLiteral(" (%1)").arg(rows.totalCount()));
        QVERIFY(rows.count() > 0);
        QCOMPARE(rows.count(), rows.totalCount());
        QCOMPARE(roleValue(rows, 0, "position").toInt(), 0);
        // Each row needs one cell per column, or the cells would not line up with the header.
        QCOMPARE(roleValue(rows, 0, "cells").toStringList().size(), rows.columns().size());
    }

    void selectionOfTheResultsView() {
        review_->loadSamples();
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        const QVariantList counts = roleColumn(*results_->severityChips(), "count");
        // Taken from a finding that is really there, so the filter below is sure to leave at least
        // one row.
        const int severity = roleValue(*results_->findings(), 0, "severity").toInt();

        QSignalSpy filter(results_.get(), &ResultsAdapter::severityFilterChanged);
        results_->toggleSeverityFilter(severity);
        QCOMPARE(results_->severityFilter(), severity);
        QCOMPARE(filter.count(), 1);
        // Alone this would also pass on an empty list; the severity comes from an existing
        // finding, so the loop has something to check.
        for (const QVariant& shown : roleColumn(*results_->findings(), "severity")) QCOMPARE(shown.toInt(), severity);
        QCOMPARE(roleColumn(*results_->severityChips(), "count"), counts);  // counts ignore the filter
        QCOMPARE(roleColumn(*results_->severityChips(), "selected").count(true), 1);
        results_->toggleSeverityFilter(tallyvane::QmlSeverity::None);  // not a severity: ignored
        results_->toggleSeverityFilter(42);
        QCOMPARE(results_->severityFilter(), severity);
        // Toggling the severity that is already set removes the filter.
        results_->toggleSeverityFilter(severity);
        QCOMPARE(results_->severityFilter(), int(tallyvane::QmlSeverity::None));

        QSignalSpy query(results_.get(), &ResultsAdapter::queryChanged);
        // A text that matches nothing. The search narrows totalCount() too, not only the rows on
        // show, so both become 0.
        results_->setQuery(QStringLiteral("no row holds this"));
        QCOMPARE(query.count(), 1);
        QCOMPARE(results_->query(), QStringLiteral("no row holds this"));
        QCOMPARE(results_->rows()->totalCount(), 0);
        QCOMPARE(results_->rows()->count(), 0);
        QCOMPARE(shownText(results_->rows()->countLine()), QString());
        QVERIFY(!results_->rows()->columns().isEmpty());  // the header row stays

        results_->selectTable(99);  // past the last table: the last one shows, the search empties
        // The requested index is kept as given, and only the shown one is limited to the tables
        // that exist. With the single table of this result, 99 is kept and 0 is shown.
        QCOMPARE(results_->tableIndex(), 99);
        QCOMPARE(results_->shownTableIndex(), results_->tableChoices().size() - 1);
        QCOMPARE(results_->query(), QString());
        // The rows are back because choosing a table emptied the search that had hidden them.
        QVERIFY(results_->rows()->count() > 0);
    }

    void editingAnOptionClearsTheResult() {
        review_->loadSamples();
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        // Made after the run, so it counts only what the edit causes.
        QSignalSpy result(results_.get(), &ResultsAdapter::resultChanged);
        review_->setValue(QStringLiteral("change"), QStringLiteral("5"));
        // A result belongs to the options it was computed with, so changing the threshold drops it
        // at once, in a single signal and without a new run.
        QCOMPARE(result.count(), 1);
        QVERIFY(!results_->hasResult());
        QCOMPARE(results_->metrics()->count(), 0);
        QCOMPARE(results_->findings()->count(), 0);
        QCOMPARE(results_->severityChips()->count(), 0);
        QCOMPARE(results_->rows()->count(), 0);
        QCOMPARE(results_->shownTableIndex(), -1);
        QCOMPARE(fieldRole(QStringLiteral("change"), "value").toString(), QStringLiteral("5"));

        review_->startOver();
        QVERIFY(!review_->allInputsLoaded());
        // Starting over discards the edited 5 and restores the default, besides emptying the
        // slots.
        QCOMPARE(fieldRole(QStringLiteral("change"), "value").toString(), QStringLiteral("10"));
        QCOMPARE(fieldRole(QStringLiteral("change"), "editorKey").toString(), QStringLiteral("change-0"));
    }

    void failedRunShowsTheSentence() {
        QSignalSpy error(review_.get(), &ReviewAdapter::errorChanged);
        // No file is loaded, so the check cannot start its analysis. The failure still ends in
        // runFinished, with false, and that is why the same helper can wait for it.
        QCOMPARE(runAndWait(), std::optional<bool>(false));
        QCOMPARE(error.count(), 1);
        QCOMPARE(review_->error(), QStringLiteral("Add the previous payroll first."));
        QVERIFY(!review_->busy());
    }

    // The file is read off the interface thread unless tasks run inline.
    void pickedFilesReachTheSlot() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeFile(dir, QStringLiteral("last month.csv"), "employee,gross\nE1,100\nE2,200\n");
        QVERIFY(loadAndWait(QStringLiteral("prev"), path));
        // One pick means one read: the file is not parsed a second time to count its rows or list
        // its columns.
        QCOMPARE(tableReads.load(), 1);
        // One comparison covers both registrations. Inline tasks read on this very thread and the
        // test mode is on; a worker reads on another thread and the mode is off. Any mix of the
        // two fails.
        QCOMPARE(tableReadThread.load() == std::this_thread::get_id(), tallyvane::testModeEnabled());
        QCOMPARE(shownText(slotRole(QStringLiteral("prev"), "fileSummary")), QStringLiteral("last month.csv · 2 rows"));
        QCOMPARE(review_->error(), QString());
        QCOMPARE(picked_.paths(), std::vector<std::string>{path.toStdString()});

        // A file the importer refuses shows its sentence; the slot keeps its table.
        QVERIFY(loadAndWait(QStringLiteral("prev"),
                            writeFile(dir, QStringLiteral("old.xls"), QByteArray("\xD0\xCF\x11\xE0....", 8))));
        // The refusal comes from parsing, after the load began, so it is shown through error() and
        // not in the message bar as an oversized or unreadable file is.
        QCOMPARE(review_->error(), QStringLiteral("Old .xls files are not supported. Save the file as .xlsx or .csv."));
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileName").toString(), QStringLiteral("last month.csv"));

        // One data row: its own form.
        QVERIFY(loadAndWait(QStringLiteral("cur"),
                            writeFile(dir, QStringLiteral("one.csv"), "employee,gross\nE1,100\n")));
        QCOMPARE(shownText(slotRole(QStringLiteral("cur"), "fileSummary")), QStringLiteral("one.csv · 1 row"));
    }

    void oversizedFileIsRefusedBeforeReading() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The limit is 20 * 1024 * 1024 = 20971520 bytes, so one byte more is the smallest size
        // that must be refused.
        const QString big = sizedFile(dir, QStringLiteral("big.csv"), 20971520 + 1);
        // The message bar names the file before the sentence.
        QCOMPARE(pickRefused(QUrl::fromLocalFile(big)),
                 std::optional(QStringLiteral("big.csv: The file is larger than 20 MB.")));
        QCOMPARE(tableReads.load(), 0);
        // A refused pick is not recorded among the picked paths either.
        QVERIFY(picked_.paths().empty());

        // Exactly at the limit passes the check and goes to the controller.
        QVERIFY(loadAndWait(QStringLiteral("prev"), sizedFile(dir, QStringLiteral("limit.csv"), 20971520)));
        QCOMPARE(tableReads.load(), 1);
    }

    void unreadableFileShowsWhyAndKeepsTheSlot() {
        // Fills the slots first, so that the end of the test can tell a kept table from an empty
        // slot.
        review_->loadSamples();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A directory with a file's name: the path exists, so it gets past a check for existence,
        // yet it cannot be read as a file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
        // The sentence starts with `expected`; the system's reason follows where it is left open.
        struct Row {
            const char* name;
            QUrl url;
            QString expected;
            bool reasonFollows;
        };
        // Three ways to fail: nothing at the path, something there that is no file, and an address
        // that is not local. The reason for the folder is left open because its wording differs
        // between systems.
        const Row rows[] = {
            {"vanished", QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.csv"))),
             QStringLiteral("Could not read gone.csv: No such file or directory."), false},
            {"folder", QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder.csv"))),
             QStringLiteral("Could not read folder.csv: "), true},
            {"not local", QUrl(QStringLiteral("https://example.invalid/a.csv")),
             QStringLiteral("Could not read a.csv: the address is not a file on this computer."), false},
        };
        for (const Row& row : rows) {
            const std::optional<QString> message = pickRefused(row.url);
            QVERIFY2(message, row.name);
            // Where the reason is open, the message must be longer than the expected start, so a
            // sentence that breaks off after the colon does not pass.
            const bool matches = row.reasonFollows
                                     ? message->startsWith(row.expected) && message->size() > row.expected.size()
                                     : *message == row.expected;
            QVERIFY2(matches, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(row.name), *message)));
        }
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileName").toString(), QStringLiteral("sample-prev.csv"));
        // These refusals appear in the message bar only; the lasting error sentence stays empty.
        QCOMPARE(review_->error(), QString());
        QVERIFY(picked_.paths().empty());
    }

    // The rows move to any new list of matches without a reset, whatever it keeps: each step
    // ends with exactly the new positions, the rows kept in place, and the cap applied.
    void rowModelMovesToAnyNewMatchesInPlace() {
        auto result = std::make_shared<tallyvane::ResultRecord>();
        tallyvane::ResultTable table{"Rows", {"Row"}, {}, {}};
        // 300 rows are more than the 200 the model shows at once, so the steps can reach the cap.
        // Each row gets an entry in both lists, which run in parallel.
        for (int i = 0; i < 300; ++i) {
            table.rows.push_back({std::to_string(i)});
            table.rowSeverities.push_back(std::nullopt);
        }
        result->tables.push_back(std::move(table));
        // Half-open: range(0, 10) gives 0 to 9, and range(150, 300) gives 150 positions.
        const auto range = [](std::size_t from, std::size_t to) {
            std::vector<std::size_t> positions;
            for (std::size_t i = from; i < to; ++i) positions.push_back(i);
            return positions;
        };
        struct Step {
            const char* name;
            std::vector<std::size_t> matching;
        };
        // Each step starts from the rows the one before left. From 1, 3, 5 to 0, 2, 3, 4, 5, 9,
        // rows 3 and 5 stay, 1 goes and 0, 2, 4, 9 come in around them. In the last step rows 0 to
        // 199 are on show: 150 to 199 stay, 0 to 149 go and 200 to 299 follow.
        const Step steps[] = {
            {"first ten", range(0, 10)},
            {"narrower", {1, 3, 5}},
            {"wider around the kept", {0, 2, 3, 4, 5, 9}},
            {"the same", {0, 2, 3, 4, 5, 9}},
            {"none kept", {6, 7, 8}},
            {"nothing", {}},
            {"over the cap", range(0, 300)},
            {"narrower past the cap", range(150, 300)},
        };
        tallyvane::ResultRowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The table is shown once before the reset spy exists, so this first call is free to reset
        // the model; the steps after it are not.
        model.show(result, 0, {});
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        for (const Step& step : steps) {
            model.show(result, 0, step.matching);
            QVariantList expected;
            // Only the first 200 matches are expected as rows. For "over the cap" that is 0 to
            // 199, while totalCount() must still say 300.
            for (std::size_t i = 0; i < std::min<std::size_t>(step.matching.size(), 200); ++i) {
                // Converted because QVariant has no constructor for unsigned long, which
                // std::size_t is on some platforms.
                expected.append(static_cast<qlonglong>(step.matching[i]));
            }
            QVERIFY2(roleColumn(model, "position") == expected, step.name);
            QVERIFY2(model.totalCount() == static_cast<int>(step.matching.size()), step.name);
        }
        // Checked once for all steps together: a single reset in any of them fails the test.
        QCOMPARE(resets.count(), 0);
    }

    // Without the test-mode variable the analysis runs on a worker, and its outcome still
    // arrives on this thread.
    void analysisRunsWhereTheModeSays() {
        review_->loadSamples();
        QThread* deliveredOn = nullptr;
        connect(review_.get(), &ReviewAdapter::runFinished, this, [&] { deliveredOn = QThread::currentThread(); });
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QCOMPARE(deliveredOn, QThread::currentThread());
        // recordingAnalysis() left its thread here during the run that just ended, so the value is
        // from this test.
        const bool ranHere = analysisThread.load() == std::this_thread::get_id();
        QCOMPARE(ranHere, tallyvane::testModeEnabled());
    }
};

// Supplies main() with an application object, which the event loop behind the waits needs, and
// runs the private slots as tests. The class is declared in a source file, so its generated
// meta-object code has to be included below it.
QTEST_MAIN(ReviewAdapterTest)
#include "review_adapter_test.moc"
