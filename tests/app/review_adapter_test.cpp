// The controller's QML face seen from C++: properties, models and signals follow the
// controller through loads, runs and the results view's selection, and the pick action
// reads files on a worker, with the real dispatcher and runner. Registered twice: with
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
#include "core/qt/qml_enums.h"
#include "core/qt/review_controller_adapter.h"
#include "qt_test_support.h"
#include "shell/background_runner.h"
#include "shell/qt/event_loop_dispatcher.h"

using tallyvane::ReviewControllerAdapter;
using tallyvane::testing::roleColumn;
using tallyvane::testing::roleValue;

namespace {

// In milliseconds, so 20 seconds. QSignalSpy::wait() returns as soon as its signal arrives, so
// only a test whose signal never comes spends the whole time.
constexpr int kWait = 20000;

// The thread that ran the last analysis of the recording tool.
std::atomic<std::thread::id> analysisThread;

// Notes the calling thread before handing over to the real payroll analysis, so results are the
// genuine ones. The note goes into a namespace-level atomic because the write may happen on a
// worker while the test thread reads it later.
tallyvane::ResultRecord recordingAnalysis(const tallyvane::TableMap& tables, const tallyvane::ValueMap& values) {
    analysisThread = std::this_thread::get_id();
    return tallyvane::payrollTool().analyze(tables, values);
}

// Built on the first call and kept until the program ends, so the reference stays valid for the
// controller of every test.
const tallyvane::ToolDescriptor& recordingTool() {
    static const tallyvane::ToolDescriptor tool = [] {
        tallyvane::ToolDescriptor copy = tallyvane::payrollTool();
        // Only the analysis is swapped. The slots, options and texts remain those of the payroll
        // tool, which the expectations below rely on.
        copy.analyze = &recordingAnalysis;
        return copy;
    }();
    return tool;
}

// How often the pick action read a file's bytes, and on which thread it last did.
std::atomic<int> fileReads{0};
// init() resets the counter but neither thread id, so an id means something only after a read or a
// run in the same test.
std::atomic<std::thread::id> fileReadThread;

// Has the signature the adapter takes for its reader and passes path and limit through unchanged.
// The count goes up before the read, so a read that fails is counted too.
std::string recordingFileReader(const QString& path, std::size_t maxBytes) {
    ++fileReads;
    fileReadThread = std::this_thread::get_id();
    return tallyvane::readFileBytes(path, maxBytes);
}

// The row of a model whose role `key` holds `value`; -1 when none does.
int rowWhere(const QAbstractItemModel& model, const QByteArray& key, const QString& value) {
    return roleColumn(model, key).indexOf(value);
}

// A file that can't be written, or is written short, ends the program through qFatal, since no
// test could go on without it. The QFile closes on return, so the bytes are written out before the
// caller uses the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

// Sets the length without writing any content, which makes a file at the size limit without
// building 20 MB in memory.
QString sizedFile(const QTemporaryDir& dir, const QString& name, qint64 size) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) qFatal("cannot size %s", qPrintable(name));
    return file.fileName();
}

}  // namespace

class ReviewAdapterTest : public QObject {
    Q_OBJECT
private:
    // The members are declared in the order they depend on each other: the adapter takes the
    // controller and the dispatcher, the controller takes the dispatcher, and the testers watch
    // the adapter's models. Destruction runs in reverse, the same order cleanup() uses.
    std::unique_ptr<tallyvane::testing::WarningRecorder> warnings_;
    std::unique_ptr<tallyvane::EventLoopDispatcher> dispatcher_;
    std::unique_ptr<tallyvane::ReviewController> controller_;
    std::unique_ptr<ReviewControllerAdapter> adapter_;
    // Check that every model's announcements match its content, throughout each test.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> modelTesters_;

    // Runs the check; its outcome, or nothing when none arrived in time.
    std::optional<bool> runAndWait() {
        // The spy has to exist before run(), or a signal could be missed. wait() counts only
        // signals that arrive after it starts, so this also demands that the outcome comes through
        // the event loop and not from inside run(), even when tasks run inline.
        QSignalSpy finished(adapter_.get(), &ReviewControllerAdapter::runFinished);
        adapter_->run();
        if (!finished.wait(kWait)) return std::nullopt;
        return finished.first().first().toBool();
    }

    // Picks a file; whether its load reached the controller and ended in time.
    [[nodiscard]] bool loadAndWait(const QString& slotId, const QString& path) {
        // The spy comes first for the same reason as in runAndWait(). True means that the load
        // ended for this slot, not that the file was accepted: a file the importer refuses ends
        // its load too, and error() then tells the difference.
        QSignalSpy finished(adapter_.get(), &ReviewControllerAdapter::fileLoadFinished);
        adapter_->pickFile(slotId, QUrl::fromLocalFile(path));
        return finished.wait(kWait) && finished.first().first().toString() == slotId;
    }

    // Picks a file that must not reach the controller; the message bar's text, or nothing.
    std::optional<QString> pickRefused(const QUrl& url) {
        // Both spies are set before the pick, so a message or a busy change sent from inside
        // pickFile() is seen as well.
        QSignalSpy message(adapter_.get(), &ReviewControllerAdapter::transientMessage);
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        adapter_->pickFile(QStringLiteral("prev"), url);
        // A message may already be there when pickFile() returns, and wait() would then sit out
        // the full time for a second one, hence the isEmpty() check first. Exactly one message
        // must come, and busy must never have changed, which shows that the controller started no
        // load.
        if ((message.isEmpty() && !message.wait(kWait)) || message.count() != 1 || busy.count() != 0) return std::nullopt;
        // The signal's second argument is how long the message shows; a wrong duration counts as a
        // failure just like a missing message.
        if (message.first().at(1).toInt() != ReviewControllerAdapter::kMessageDuration) return std::nullopt;
        return message.first().first().toString();
    }

    // Looks the card up by its slot id rather than by a fixed row, so the tests don't depend on
    // the order of the cards.
    [[nodiscard]] QVariant slotRole(const QString& slotId, const QByteArray& role) const {
        const auto& inputs = *adapter_->inputs();
        return roleValue(inputs, rowWhere(inputs, "slotId", slotId), role);
    }

    [[nodiscard]] QVariant fieldRole(const QString& fieldId, const QByteArray& role) const {
        const auto& fields = *adapter_->fields();
        return roleValue(fields, rowWhere(fields, "fieldId", fieldId), role);
    }

private slots:
    // Runs before each test function and builds everything anew, so no test sees the files,
    // options or results of another. The recorder is made first so that warnings during
    // construction are caught too.
    void init() {
        warnings_ = std::make_unique<tallyvane::testing::WarningRecorder>();
        // The list of warnings is reached through a static function and outlives a recorder, so
        // what an earlier test left must be emptied here.
        tallyvane::testing::WarningRecorder::warnings().clear();
        fileReads = 0;
        dispatcher_ = std::make_unique<tallyvane::EventLoopDispatcher>();
        controller_ = std::make_unique<tallyvane::ReviewController>(*dispatcher_, recordingTool());
        adapter_ = std::make_unique<ReviewControllerAdapter>(*controller_, *dispatcher_, &recordingFileReader);
        // The adapter's six models. A model added to the adapter needs an entry here to have its
        // announcements checked.
        QAbstractItemModel* models[] = {adapter_->inputs(),        adapter_->fields(),   adapter_->metrics(),
                                              adapter_->severityChips(), adapter_->findings(), adapter_->rows()};
        for (QAbstractItemModel* model : models) {
            // In QtTest mode an inconsistent announcement is reported as a failure of the running
            // test, without an assertion in the test itself.
            modelTesters_.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }

    // Tears down users before what they use: testers before the models they watch, the adapter
    // before the controller, and both before the dispatcher. The recorder goes last so that
    // warnings raised during the teardown are still recorded.
    void cleanup() {
        modelTesters_.clear();
        adapter_.reset();
        controller_.reset();
        dispatcher_.reset();
        warnings_.reset();
        const QStringList warnings = tallyvane::testing::WarningRecorder::warnings();
        // Any recorded warning fails the test, even when all its own checks passed.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void startsWaitingForFiles() {
        QVERIFY(!adapter_->busy());
        QVERIFY(!adapter_->hasResult());
        QVERIFY(!adapter_->allInputsLoaded());
        QCOMPARE(adapter_->error(), QString());
        QCOMPARE(adapter_->tool().value(QStringLiteral("id")).toString(), QStringLiteral("tallyvane"));
        QCOMPARE(adapter_->inputs()->count(), 2);
        QCOMPARE(roleColumn(*adapter_->inputs(), "loaded"), QVariantList({false, false}));
        QCOMPARE(slotRole(QStringLiteral("prev"), "hint").toString(),
                 QStringLiteral("CSV or XLSX: employee ID, gross pay, bank account"));
        // Only the threshold shows until the previous payroll is loaded.
        QCOMPARE(adapter_->fields()->count(), 5);
        // The count of five includes hidden fields: "id" has a row in the model from the start,
        // and only its "shown" role is false.
        QCOMPARE(fieldRole(QStringLiteral("change"), "value").toString(), QStringLiteral("10"));
        QVERIFY(fieldRole(QStringLiteral("change"), "shown").toBool());
        QVERIFY(!fieldRole(QStringLiteral("id"), "shown").toBool());
        // -1 stands for no table, which is the state before a run and again after a result is
        // cleared.
        QCOMPARE(adapter_->shownTableIndex(), -1);
        QCOMPARE(adapter_->severityFilter(), int(tallyvane::QmlSeverity::None));
        QCOMPARE(adapter_->metrics()->count(), 0);
        QCOMPARE(adapter_->rows()->columns(), QStringList());
    }

    void samplesFillTheSlotsAndChooseColumns() {
        // The spies are set before the load and never cleared, so the counts further down are
        // totals since this point.
        QSignalSpy inputChanges(adapter_->inputs(), &QAbstractItemModel::dataChanged);
        QSignalSpy inputResets(adapter_->inputs(), &QAbstractItemModel::modelReset);
        QSignalSpy loaded(adapter_.get(), &ReviewControllerAdapter::allInputsLoadedChanged);
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        adapter_->loadSamples();

        QCOMPARE(inputChanges.count(), 2);  // each card changed in place
        QCOMPARE(inputResets.count(), 0);
        // Two slots are filled but the property flips once, when the last one gets its table, so
        // one signal is expected and not two.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(busy.count(), 0);  // samples are read directly
        QVERIFY(adapter_->allInputsLoaded());
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileName").toString(), QStringLiteral("sample-prev.csv"));
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileSummary").toString(), QStringLiteral("sample-prev.csv · 5 rows"));
        QCOMPARE(slotRole(QStringLiteral("cur"), "fileSummary").toString(), QStringLiteral("sample-cur.csv · 6 rows"));
        QCOMPARE(slotRole(QStringLiteral("cur"), "rowCount").toInt(), 6);
        QCOMPARE(slotRole(QStringLiteral("prev"), "headerKeys").toStringList(),
                 adapter_->headerKeys(QStringLiteral("prev")));

        QCOMPARE(fieldRole(QStringLiteral("id"), "value").toString(), QStringLiteral("employee"));
        QCOMPARE(fieldRole(QStringLiteral("id"), "kind").toInt(), int(tallyvane::QmlOptionKind::Column));
        QCOMPARE(fieldRole(QStringLiteral("change"), "kind").toInt(), int(tallyvane::QmlOptionKind::Number));
        // The number at the end of the key changes with the loads: it is 2 here, after samples
        // went into both slots, and 0 again after startOver() in a later test.
        QCOMPARE(fieldRole(QStringLiteral("change"), "editorKey").toString(), QStringLiteral("change-2"));
        QVERIFY(fieldRole(QStringLiteral("bank"), "shown").toBool());
        const QStringList bankTexts = fieldRole(QStringLiteral("bank"), "entryTexts").toStringList();
        const QStringList bankKeys = fieldRole(QStringLiteral("bank"), "entryKeys").toStringList();
        QCOMPARE(bankTexts.size(), 6);  // "(none)" and the five columns
        QCOMPARE(bankTexts.first(), QStringLiteral("(none)"));
        QCOMPARE(bankKeys.first(), QString());
        // entryTexts and entryKeys run in parallel and chosenIndex points into both. Index 0 is
        // "(none)" with an empty key, so the key at the chosen index must equal the field's value.
        QCOMPARE(bankKeys.value(fieldRole(QStringLiteral("bank"), "chosenIndex").toInt()),
                 fieldRole(QStringLiteral("bank"), "value").toString());
        // The ID column has no "(none)" entry, so it lists the five columns alone, against six
        // entries for the bank account.
        QCOMPARE(fieldRole(QStringLiteral("id"), "entryTexts").toStringList().size(), 5);

        // Loading the same samples again changes nothing that is shown.
        QSignalSpy fieldChanges(adapter_->fields(), &QAbstractItemModel::dataChanged);
        adapter_->loadSamples();
        // Still 2, the total from the first load: the second load added no change.
        QCOMPARE(inputChanges.count(), 2);
        QCOMPARE(fieldChanges.count(), 0);
    }

    void runShowsTheResult() {
        adapter_->loadSamples();
        // Set after the samples are loaded, so only signals of the run itself are counted.
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        QSignalSpy result(adapter_.get(), &ReviewControllerAdapter::resultChanged);
        // Starts as true so that the check below also fails if the signal never comes.
        bool busyWhenResultArrived = true;
        connect(adapter_.get(), &ReviewControllerAdapter::resultChanged, this,
                [&] { busyWhenResultArrived = adapter_->busy(); });

        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QCOMPARE(busy.count(), 2);  // set, then cleared with the result
        QCOMPARE(result.count(), 1);
        QVERIFY(!busyWhenResultArrived);  // every property is current when a signal goes out
        QVERIFY(adapter_->hasResult());
        QCOMPARE(adapter_->metrics()->count(), 4);
        QVERIFY(!adapter_->summary().isEmpty());
        QVERIFY(adapter_->findings()->count() > 0);
        // With no filter set every finding is shown, and the line that tells how many are shown
        // stays empty.
        QCOMPARE(adapter_->findings()->totalCount(), adapter_->findings()->count());
        QCOMPARE(adapter_->findings()->countLine(), QString());

        // The chips must add up to the total, so each finding is counted under exactly one
        // severity.
        int counted = 0;
        for (const QVariant& count : roleColumn(*adapter_->severityChips(), "count")) counted += count.toInt();
        QCOMPARE(counted, adapter_->findings()->totalCount());
        QCOMPARE(roleColumn(*adapter_->severityChips(), "selected").count(true), 0);

        const auto& rows = *adapter_->rows();
        QCOMPARE(adapter_->shownTableIndex(), 0);
        QCOMPARE(adapter_->tableChoices().size(), 1);
        QCOMPARE(adapter_->tableChoices().first(), rows.title() + QStringLiteral(" (%1)").arg(rows.totalCount()));
        QVERIFY(rows.count() > 0);
        // Holds because the sample's table fits under the cap on shown rows; above it count()
        // stays behind totalCount(), as the row model test further down shows.
        QCOMPARE(rows.count(), rows.totalCount());
        QCOMPARE(roleValue(rows, 0, "position").toInt(), 0);
        QCOMPARE(roleValue(rows, 0, "cells").toStringList().size(), rows.columns().size());
    }

    void selectionOfTheResultsView() {
        adapter_->loadSamples();
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        const QVariantList counts = roleColumn(*adapter_->severityChips(), "count");
        // Taken from the first finding instead of being fixed, so the filter is sure to match at
        // least one finding.
        const int severity = roleValue(*adapter_->findings(), 0, "severity").toInt();

        QSignalSpy filter(adapter_.get(), &ReviewControllerAdapter::severityFilterChanged);
        adapter_->toggleSeverityFilter(severity);
        QCOMPARE(adapter_->severityFilter(), severity);
        QCOMPARE(filter.count(), 1);
        for (const QVariant& shown : roleColumn(*adapter_->findings(), "severity")) QCOMPARE(shown.toInt(), severity);
        QCOMPARE(roleColumn(*adapter_->severityChips(), "count"), counts);  // counts ignore the filter
        QCOMPARE(roleColumn(*adapter_->severityChips(), "selected").count(true), 1);
        adapter_->toggleSeverityFilter(tallyvane::QmlSeverity::None);  // not a severity: ignored
        adapter_->toggleSeverityFilter(42);
        QCOMPARE(adapter_->severityFilter(), severity);
        // Toggling the severity that is already set switches the filter off.
        adapter_->toggleSeverityFilter(severity);
        QCOMPARE(adapter_->severityFilter(), int(tallyvane::QmlSeverity::None));

        QSignalSpy query(adapter_.get(), &ReviewControllerAdapter::queryChanged);
        adapter_->setQuery(QStringLiteral("no row holds this"));
        QCOMPARE(query.count(), 1);
        QCOMPARE(adapter_->query(), QStringLiteral("no row holds this"));
        // totalCount() counts the rows that match the search, not the rows of the table, so it
        // drops to 0 as well.
        QCOMPARE(adapter_->rows()->totalCount(), 0);
        QCOMPARE(adapter_->rows()->count(), 0);
        QCOMPARE(adapter_->rows()->countLine(), QString());
        QVERIFY(!adapter_->rows()->columns().isEmpty());  // the header row stays

        adapter_->selectTable(99);  // past the last table: the last one shows, the search empties
        // The requested index is kept as given and only the shown one is limited: with the single
        // payroll table, 99 is stored and 1 - 1 = 0 is shown.
        QCOMPARE(adapter_->tableIndex(), 99);
        QCOMPARE(adapter_->shownTableIndex(), adapter_->tableChoices().size() - 1);
        QCOMPARE(adapter_->query(), QString());
        QVERIFY(adapter_->rows()->count() > 0);
    }

    void editingAnOptionClearsTheResult() {
        adapter_->loadSamples();
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QSignalSpy result(adapter_.get(), &ReviewControllerAdapter::resultChanged);
        // The result was computed with the old threshold of 10, so changing it drops the whole
        // result: one signal, and every results model is empty when it is checked.
        adapter_->setValue(QStringLiteral("change"), QStringLiteral("5"));
        QCOMPARE(result.count(), 1);
        QVERIFY(!adapter_->hasResult());
        QCOMPARE(adapter_->metrics()->count(), 0);
        QCOMPARE(adapter_->findings()->count(), 0);
        QCOMPARE(adapter_->severityChips()->count(), 0);
        QCOMPARE(adapter_->rows()->count(), 0);
        QCOMPARE(adapter_->shownTableIndex(), -1);
        QCOMPARE(fieldRole(QStringLiteral("change"), "value").toString(), QStringLiteral("5"));

        // Goes further than an edit: the files leave their slots, and the threshold returns from 5
        // to its default of 10.
        adapter_->startOver();
        QVERIFY(!adapter_->allInputsLoaded());
        QCOMPARE(fieldRole(QStringLiteral("change"), "value").toString(), QStringLiteral("10"));
        QCOMPARE(fieldRole(QStringLiteral("change"), "editorKey").toString(), QStringLiteral("change-0"));
    }

    void failedRunShowsTheSentence() {
        QSignalSpy error(adapter_.get(), &ReviewControllerAdapter::errorChanged);
        // No files were loaded, so the run ends with false. It still reports through runFinished,
        // and the reason is in error().
        QCOMPARE(runAndWait(), std::optional<bool>(false));
        QCOMPARE(error.count(), 1);
        QCOMPARE(adapter_->error(), QStringLiteral("Add the previous payroll first."));
        QVERIFY(!adapter_->busy());
    }

    // The file is read off the interface thread unless tasks run inline.
    void pickedFilesReachTheSlot() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeFile(dir, QStringLiteral("last month.csv"), "employee,gross\nE1,100\nE2,200\n");
        QVERIFY(loadAndWait(QStringLiteral("prev"), path));
        QCOMPARE(fileReads.load(), 1);
        // One comparison covers both registrations: inline tasks must read on this thread, worker
        // tasks must not.
        QCOMPARE(fileReadThread.load() == std::this_thread::get_id(), tallyvane::testModeEnabled());
        // The header line isn't counted: three lines in the file make two rows.
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileSummary").toString(), QStringLiteral("last month.csv · 2 rows"));
        QCOMPARE(adapter_->error(), QString());
        QCOMPARE(adapter_->pickedPaths(), std::vector<std::string>{path.toStdString()});

        // A file the importer refuses shows its sentence; the slot keeps its table.
        QVERIFY(loadAndWait(QStringLiteral("prev"),
                            writeFile(dir, QStringLiteral("old.xls"), QByteArray("\xD0\xCF\x11\xE0....", 8))));
        QCOMPARE(adapter_->error(), QStringLiteral("Old .xls files are not supported. Save the file as .xlsx or .csv."));
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileName").toString(), QStringLiteral("last month.csv"));
    }

    void oversizedFileIsRefusedBeforeReading() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The limit is 20 * 1024 * 1024 = 20971520 bytes, and this file is one byte above it.
        const QString big = sizedFile(dir, QStringLiteral("big.csv"), 20971520 + 1);
        QCOMPARE(pickRefused(QUrl::fromLocalFile(big)), std::optional(QStringLiteral("The file is larger than 20 MB.")));
        QCOMPARE(fileReads.load(), 0);
        QVERIFY(adapter_->pickedPaths().empty());

        // Exactly at the limit passes the check and goes to the controller.
        QVERIFY(loadAndWait(QStringLiteral("prev"), sizedFile(dir, QStringLiteral("limit.csv"), 20971520)));
        // The first read of this test, since the larger file was turned away by its size alone.
        // Only the read is checked here; whether the importer accepts the content doesn't matter.
        QCOMPARE(fileReads.load(), 1);
    }

    void unreadableFileShowsWhyAndKeepsTheSlot() {
        // Fills the slot first, so that the check at the end can tell a kept table from one that
        // was never there.
        adapter_->loadSamples();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A folder with a file's name exists but can't be read as a file. The system words that
        // failure, so its row checks the start of the sentence only.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
        // The sentence starts with `expected`; the system's reason follows where it is left open.
        struct Row {
            const char* name;
            QUrl url;
            QString expected;
            bool reasonFollows;
        };
        const Row rows[] = {
            {"vanished", QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.csv"))),
             QStringLiteral("Could not read gone.csv: No such file or directory"), false},
            {"folder", QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder.csv"))),
             QStringLiteral("Could not read folder.csv: "), true},
            {"not local", QUrl(QStringLiteral("https://example.invalid/a.csv")),
             QStringLiteral("Could not read a.csv: the address is not a file on this computer"), false},
        };
        for (const Row& row : rows) {
            const std::optional<QString> message = pickRefused(row.url);
            QVERIFY2(message, row.name);
            // The size comparison makes sure that some reason really follows the prefix.
            const bool matches = row.reasonFollows ? message->startsWith(row.expected) && message->size() > row.expected.size()
                                                   : *message == row.expected;
            QVERIFY2(matches, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(row.name), *message)));
        }
        QCOMPARE(slotRole(QStringLiteral("prev"), "fileName").toString(), QStringLiteral("sample-prev.csv"));
        // These refusals go out as transient messages and leave the error property empty, unlike a
        // file that the importer refuses.
        QCOMPARE(adapter_->error(), QString());
        QVERIFY(adapter_->pickedPaths().empty());
    }

    // The rows move to any new list of matches without a reset, whatever it keeps: each step
    // ends with exactly the new positions, the rows kept in place, and the cap applied.
    void rowModelMovesToAnyNewMatchesInPlace() {
        auto result = std::make_shared<tallyvane::ResultRecord>();
        tallyvane::ResultTable table{"Rows", {"Row"}, {}, {}};
        for (int i = 0; i < 300; ++i) {
            // Each row holds its own number as text, and rowSeverities gets one entry per row to
            // stay in step with rows.
            table.rows.push_back({std::to_string(i)});
            table.rowSeverities.push_back(std::nullopt);
        }
        result->tables.push_back(std::move(table));
        // Half-open, so range(150, 300) gives the 150 positions 150 to 299.
        const auto range = [](std::size_t from, std::size_t to) {
            std::vector<std::size_t> positions;
            for (std::size_t i = from; i < to; ++i) positions.push_back(i);
            return positions;
        };
        struct Step {
            const char* name;
            std::vector<std::size_t> matching;
        };
        // The order matters, as each step starts from the rows the one before left. From {1, 3, 5}
        // to {0, 2, 3, 4, 5, 9}, for example, row 1 goes, 3 and 5 stay, 0 and 2 come in before
        // them, 4 between them and 9 after them.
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
        // The first call gives the model its table. The reset spy is made only after it, so a
        // reset here doesn't count; from then on only the matches change.
        model.show(result, 0, {});
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        for (const Step& step : steps) {
            model.show(result, 0, step.matching);
            QVariantList expected;
            // At most 200 rows are shown. All 300 matches give positions 0 to 199; the next step
            // has 150 matches, keeps 150 to 199 of those and adds 200 to 299.
            for (std::size_t i = 0; i < std::min<std::size_t>(step.matching.size(), 200); ++i) {
                expected.append(static_cast<qlonglong>(step.matching[i]));
            }
            QVERIFY2(roleColumn(model, "position") == expected, step.name);
            // The total is the number of matches before the cap, so 300 for the step that shows
            // 200 rows.
            QVERIFY2(model.totalCount() == static_cast<int>(step.matching.size()), step.name);
        }
        QCOMPARE(resets.count(), 0);
    }

    // Without the test-mode variable the analysis runs on a worker, and its outcome still
    // arrives on this thread.
    void analysisRunsWhereTheModeSays() {
        adapter_->loadSamples();
        // Starts empty, so the comparison below fails if the signal never arrives.
        QThread* deliveredOn = nullptr;
        connect(adapter_.get(), &ReviewControllerAdapter::runFinished, this,
                [&] { deliveredOn = QThread::currentThread(); });
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QCOMPARE(deliveredOn, QThread::currentThread());
        // recordingAnalysis() noted its thread during the run just finished, so this tells whether
        // the analysis ran inline.
        const bool ranHere = analysisThread.load() == std::this_thread::get_id();
        QCOMPARE(ranHere, tallyvane::testModeEnabled());
    }
};

// Creates the application object that the event loops inside QSignalSpy::wait() need, then runs
// each private slot as a test between init() and cleanup(). The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ReviewAdapterTest)
#include "review_adapter_test.moc"
