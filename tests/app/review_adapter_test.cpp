// The controller's QML face: properties and signals follow the controller through loads,
// runs and the results view's selection, with the real dispatcher and runner. Registered
// twice: with TALLYVANE_TEST_MODE (tasks inline) and without it (a worker thread each).
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "compare/payroll_tool.h"
#include "core/qt/review_controller_adapter.h"
#include "shell/background_runner.h"
#include "shell/qt/event_loop_dispatcher.h"

using tallyvane::ReviewControllerAdapter;

namespace {

constexpr int kWait = 20000;

// The thread that ran the last analysis of the recording tool.
std::atomic<std::thread::id> analysisThread;

tallyvane::ResultRecord recordingAnalysis(const tallyvane::TableMap& tables, const tallyvane::ValueMap& values) {
    analysisThread = std::this_thread::get_id();
    return tallyvane::payrollTool().analyze(tables, values);
}

const tallyvane::ToolDescriptor& recordingTool() {
    static const tallyvane::ToolDescriptor tool = [] {
        tallyvane::ToolDescriptor copy = tallyvane::payrollTool();
        copy.analyze = &recordingAnalysis;
        return copy;
    }();
    return tool;
}

QVariantMap slotInfo(const ReviewControllerAdapter& adapter, const QString& slotId) {
    for (const QVariant& input : adapter.inputs()) {
        if (input.toMap().value(QStringLiteral("id")) == slotId) return input.toMap();
    }
    return {};
}

QVariantMap fieldInfo(const ReviewControllerAdapter& adapter, const QString& fieldId) {
    for (const QVariant& field : adapter.fields()) {
        if (field.toMap().value(QStringLiteral("id")) == fieldId) return field.toMap();
    }
    return {};
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

QString sizedFile(const QTemporaryDir& dir, const QString& name, qint64 size) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) qFatal("cannot size %s", qPrintable(name));
    return file.fileName();
}

}  // namespace

class ReviewAdapterTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<tallyvane::EventLoopDispatcher> dispatcher_;
    std::unique_ptr<tallyvane::ReviewController> controller_;
    std::unique_ptr<ReviewControllerAdapter> adapter_;

    // Runs the check; its outcome, or nothing when none arrived in time.
    std::optional<bool> runAndWait() {
        QSignalSpy finished(adapter_.get(), &ReviewControllerAdapter::runFinished);
        adapter_->run();
        if (!finished.wait(kWait)) return std::nullopt;
        return finished.first().first().toBool();
    }

    // Picks a file; whether its load ended in time.
    [[nodiscard]] bool loadAndWait(const QString& slotId, const QString& path) {
        QSignalSpy finished(adapter_.get(), &ReviewControllerAdapter::fileLoadFinished);
        adapter_->loadFileFromUrl(slotId, QUrl::fromLocalFile(path));
        return finished.wait(kWait) && finished.first().first().toString() == slotId;
    }

private slots:
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        dispatcher_ = std::make_unique<tallyvane::EventLoopDispatcher>();
        controller_ = std::make_unique<tallyvane::ReviewController>(*dispatcher_, recordingTool());
        adapter_ = std::make_unique<ReviewControllerAdapter>(*controller_);
    }

    void cleanup() {
        adapter_.reset();
        controller_.reset();
        dispatcher_.reset();
    }

    void startsWaitingForFiles() {
        QVERIFY(!adapter_->busy());
        QVERIFY(!adapter_->hasResult());
        QVERIFY(!adapter_->allInputsLoaded());
        QCOMPARE(adapter_->error(), QString());
        QCOMPARE(adapter_->tool().value(QStringLiteral("id")).toString(), QStringLiteral("tallyvane"));
        QCOMPARE(adapter_->inputs().size(), 2);
        QCOMPARE(slotInfo(*adapter_, QStringLiteral("prev")).value(QStringLiteral("loaded")).toBool(), false);
        // Only the threshold shows until the previous payroll is loaded.
        const QVariantMap change = fieldInfo(*adapter_, QStringLiteral("change"));
        QCOMPARE(change.value(QStringLiteral("value")).toString(), QStringLiteral("10"));
        QVERIFY(change.value(QStringLiteral("visible")).toBool());
        QVERIFY(!fieldInfo(*adapter_, QStringLiteral("id")).value(QStringLiteral("visible")).toBool());
        QCOMPARE(adapter_->shownTableIndex(), -1);
    }

    void samplesFillTheSlotsAndChooseColumns() {
        QSignalSpy inputs(adapter_.get(), &ReviewControllerAdapter::inputsChanged);
        QSignalSpy loaded(adapter_.get(), &ReviewControllerAdapter::allInputsLoadedChanged);
        QSignalSpy values(adapter_.get(), &ReviewControllerAdapter::valuesChanged);
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        adapter_->loadSamples();

        QCOMPARE(inputs.count(), 1);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(values.count(), 1);
        QCOMPARE(busy.count(), 0);  // samples are read directly
        QVERIFY(adapter_->allInputsLoaded());
        const QVariantMap prev = slotInfo(*adapter_, QStringLiteral("prev"));
        QCOMPARE(prev.value(QStringLiteral("fileName")).toString(), QStringLiteral("sample-prev.csv"));
        QCOMPARE(prev.value(QStringLiteral("rowCount")).toInt(), 5);
        QCOMPARE(slotInfo(*adapter_, QStringLiteral("cur")).value(QStringLiteral("rowCount")).toInt(), 6);

        QCOMPARE(adapter_->values().value(QStringLiteral("id")).toString(), QStringLiteral("employee"));
        const QVariantMap bank = fieldInfo(*adapter_, QStringLiteral("bank"));
        QVERIFY(bank.value(QStringLiteral("visible")).toBool());
        const QVariantList entries = bank.value(QStringLiteral("entries")).toList();
        QVERIFY(entries.size() >= 2);
        QCOMPARE(entries.first().toMap().value(QStringLiteral("text")).toString(), QStringLiteral("(none)"));
        const int chosen = bank.value(QStringLiteral("chosenIndex")).toInt();
        QCOMPARE(entries.value(chosen).toMap().value(QStringLiteral("key")), bank.value(QStringLiteral("value")));
        QCOMPARE(adapter_->headerKeys(QStringLiteral("prev")).first(), QStringLiteral("employee"));

        // Loading the same samples again changes nothing that is shown.
        adapter_->loadSamples();
        QCOMPARE(inputs.count(), 1);
        QCOMPARE(values.count(), 1);
    }

    void runShowsTheResult() {
        adapter_->loadSamples();
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        QSignalSpy result(adapter_.get(), &ReviewControllerAdapter::resultChanged);
        QSignalSpy rows(adapter_.get(), &ReviewControllerAdapter::rowsChanged);
        bool busyWhenResultArrived = true;
        connect(adapter_.get(), &ReviewControllerAdapter::resultChanged, this,
                [&] { busyWhenResultArrived = adapter_->busy(); });

        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QCOMPARE(busy.count(), 2);  // set, then cleared with the result
        QCOMPARE(result.count(), 1);
        QVERIFY(!busyWhenResultArrived);  // every property is current when a signal goes out
        QVERIFY(adapter_->hasResult());
        QCOMPARE(adapter_->metrics().size(), 4);
        QVERIFY(!adapter_->summary().isEmpty());
        QVERIFY(!adapter_->findings().isEmpty());
        QCOMPARE(adapter_->visibleFindingCount(), adapter_->findings().size());

        int counted = 0;
        for (const QVariant& count : adapter_->severityCounts()) counted += count.toMap().value(QStringLiteral("count")).toInt();
        QCOMPARE(counted, adapter_->findings().size());

        QCOMPARE(rows.count(), 1);
        QCOMPARE(adapter_->shownTableIndex(), 0);
        const QVariantMap table = adapter_->resultTables().first().toMap();
        QCOMPARE(adapter_->matchingRowCount(), table.value(QStringLiteral("rowCount")).toInt());
        const QVariantMap firstRow = adapter_->matchingRows().first().toMap();
        QCOMPARE(firstRow.value(QStringLiteral("position")).toInt(), 0);
        QCOMPARE(firstRow.value(QStringLiteral("cells")).toStringList().size(),
                 table.value(QStringLiteral("columns")).toStringList().size());
    }

    void selectionOfTheResultsView() {
        adapter_->loadSamples();
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        const QVariantList counts = adapter_->severityCounts();
        const QString severity = adapter_->findings().first().toMap().value(QStringLiteral("severity")).toString();

        QSignalSpy filter(adapter_.get(), &ReviewControllerAdapter::severityFilterChanged);
        QSignalSpy findings(adapter_.get(), &ReviewControllerAdapter::findingsChanged);
        adapter_->toggleSeverityFilter(severity);
        QCOMPARE(adapter_->severityFilter(), severity);
        QCOMPARE(filter.count(), 1);
        QCOMPARE(findings.count(), 1);
        for (const QVariant& finding : adapter_->findings()) {
            QCOMPARE(finding.toMap().value(QStringLiteral("severity")).toString(), severity);
        }
        QCOMPARE(adapter_->severityCounts(), counts);  // counts ignore the filter
        adapter_->toggleSeverityFilter(QStringLiteral("urgent"));  // no such severity: ignored
        QCOMPARE(adapter_->severityFilter(), severity);
        adapter_->toggleSeverityFilter(severity);
        QCOMPARE(adapter_->severityFilter(), QString());

        QSignalSpy query(adapter_.get(), &ReviewControllerAdapter::queryChanged);
        QSignalSpy rows(adapter_.get(), &ReviewControllerAdapter::rowsChanged);
        adapter_->setQuery(QStringLiteral("no row holds this"));
        QCOMPARE(query.count(), 1);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(adapter_->query(), QStringLiteral("no row holds this"));
        QCOMPARE(adapter_->matchingRowCount(), 0);
        QVERIFY(adapter_->matchingRows().isEmpty());

        adapter_->selectTable(99);  // past the last table: the last one shows, the search empties
        QCOMPARE(adapter_->tableIndex(), 99);
        QCOMPARE(adapter_->shownTableIndex(), adapter_->resultTables().size() - 1);
        QCOMPARE(adapter_->query(), QString());
        QVERIFY(adapter_->matchingRowCount() > 0);
    }

    void editingAnOptionClearsTheResult() {
        adapter_->loadSamples();
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QSignalSpy result(adapter_.get(), &ReviewControllerAdapter::resultChanged);
        adapter_->setValue(QStringLiteral("change"), QStringLiteral("5"));
        QCOMPARE(result.count(), 1);
        QVERIFY(!adapter_->hasResult());
        QVERIFY(adapter_->metrics().isEmpty());
        QVERIFY(adapter_->findings().isEmpty());
        QCOMPARE(adapter_->shownTableIndex(), -1);
        QCOMPARE(adapter_->values().value(QStringLiteral("change")).toString(), QStringLiteral("5"));

        adapter_->startOver();
        QVERIFY(!adapter_->allInputsLoaded());
        QCOMPARE(adapter_->values().value(QStringLiteral("change")).toString(), QStringLiteral("10"));
    }

    void failedRunShowsTheSentence() {
        QSignalSpy error(adapter_.get(), &ReviewControllerAdapter::errorChanged);
        QCOMPARE(runAndWait(), std::optional<bool>(false));
        QCOMPARE(error.count(), 1);
        QCOMPARE(adapter_->error(), QStringLiteral("Add the previous payroll first."));
        QVERIFY(!adapter_->busy());
    }

    void pickedFilesReachTheSlot() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(loadAndWait(QStringLiteral("prev"),
                            writeFile(dir, QStringLiteral("last month.csv"), "employee,gross\nE1,100\nE2,200\n")));
        const QVariantMap prev = slotInfo(*adapter_, QStringLiteral("prev"));
        QCOMPARE(prev.value(QStringLiteral("fileName")).toString(), QStringLiteral("last month.csv"));
        QCOMPARE(prev.value(QStringLiteral("rowCount")).toInt(), 2);
        QCOMPARE(adapter_->error(), QString());

        // A file the importer refuses shows its sentence; the slot keeps its table.
        QVERIFY(loadAndWait(QStringLiteral("prev"),
                            writeFile(dir, QStringLiteral("old.xls"), QByteArray("\xD0\xCF\x11\xE0....", 8))));
        QCOMPARE(adapter_->error(), QStringLiteral("Old .xls files are not supported. Save the file as .xlsx or .csv."));
        QCOMPARE(slotInfo(*adapter_, QStringLiteral("prev")).value(QStringLiteral("fileName")).toString(),
                 QStringLiteral("last month.csv"));
    }

    void oversizedFileIsRefusedBeforeReading() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QSignalSpy message(adapter_.get(), &ReviewControllerAdapter::transientMessage);
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        adapter_->loadFileFromUrl(QStringLiteral("prev"),
                                  QUrl::fromLocalFile(sizedFile(dir, QStringLiteral("big.csv"), 20971520 + 1)));
        QCOMPARE(message.count(), 1);
        QCOMPARE(message.first().first().toString(), QStringLiteral("The file is larger than 20 MB."));
        QCOMPARE(busy.count(), 0);  // never handed to the controller
        QTest::qWait(20);
        QCOMPARE(adapter_->error(), QString());

        // Exactly at the limit passes the check and goes to the controller.
        QVERIFY(loadAndWait(QStringLiteral("prev"), sizedFile(dir, QStringLiteral("limit.csv"), 20971520)));
        QCOMPARE(message.count(), 1);
    }

    void unreadableFileChangesNothing() {
        QSignalSpy busy(adapter_.get(), &ReviewControllerAdapter::busyChanged);
        QSignalSpy message(adapter_.get(), &ReviewControllerAdapter::transientMessage);
        adapter_->loadFileFromUrl(QStringLiteral("prev"), QUrl::fromLocalFile(QStringLiteral("/no/such/file.csv")));
        adapter_->loadFileFromUrl(QStringLiteral("prev"), QUrl(QStringLiteral("https://example.invalid/a.csv")));
        QTest::qWait(20);
        QCOMPARE(busy.count(), 0);
        QCOMPARE(message.count(), 0);
        QCOMPARE(adapter_->error(), QString());
    }

    // Without the test-mode variable the analysis runs on a worker, and its outcome still
    // arrives on this thread.
    void analysisRunsWhereTheModeSays() {
        adapter_->loadSamples();
        QThread* deliveredOn = nullptr;
        connect(adapter_.get(), &ReviewControllerAdapter::runFinished, this,
                [&] { deliveredOn = QThread::currentThread(); });
        QCOMPARE(runAndWait(), std::optional<bool>(true));
        QCOMPARE(deliveredOn, QThread::currentThread());
        const bool ranHere = analysisThread.load() == std::this_thread::get_id();
        QCOMPARE(ranHere, tallyvane::testModeEnabled());
    }

    void qmlSeesTheProgramsAdapter() {
        ReviewControllerAdapter::setQmlInstance(adapter_.get());
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TALLYVANE_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Tallyvane
            QtObject {
                property bool ready: Review.allInputsLoaded
                property int findingCount: Review.findings.length
                function loadAndRun() { Review.loadSamples(); Review.run() }
                function columnCount(slotId: string): int { return Review.headerKeys(slotId).length }
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("ready").toBool(), false);

        QSignalSpy finished(adapter_.get(), &ReviewControllerAdapter::runFinished);
        QMetaObject::invokeMethod(object.get(), "loadAndRun");
        QCOMPARE(object->property("ready").toBool(), true);
        int columns = 0;
        QMetaObject::invokeMethod(object.get(), "columnCount", Q_RETURN_ARG(int, columns),
                                  Q_ARG(QString, QStringLiteral("prev")));
        QCOMPARE(columns, adapter_->headerKeys(QStringLiteral("prev")).size());
        QVERIFY(columns > 0);
        QVERIFY(finished.wait(kWait));
        QCOMPARE(object->property("findingCount").toInt(), adapter_->findings().size());
        QVERIFY(object->property("findingCount").toInt() > 0);
        object.reset();
        ReviewControllerAdapter::setQmlInstance(nullptr);
    }
};

QTEST_MAIN(ReviewAdapterTest)
#include "review_adapter_test.moc"
