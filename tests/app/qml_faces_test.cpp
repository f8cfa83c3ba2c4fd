// The QML faces driven from QML: a probe component (qml/FaceProbe.qml) binds to Review, Results,
// Localisation, Update and I18n as the screens do and calls them as their controls do; the
// test asserts from C++. Any warning, QML's included, fails the test. Registered twice:
// with TALLYVANE_TEST_MODE (tasks inline) and without it (a worker thread each).
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "compare/payroll_tool.h"
#include "core/qt/review_adapter.h"
#include "qt_test_support.h"
#include "results/csv_export.h"
#include "results/qt/results_adapter.h"
#include "results/report_html.h"
#include "shell/localisation.h"
#include "shell/qt/event_loop_dispatcher.h"
#include "shell/qt/localisation_adapter.h"
#include "shell/qt/update_adapter.h"
#include "shell/update_check.h"
#include "tests/state/fake_services.h"
#include "tests/support/file_bytes.h"

using tallyvane::ResultsAdapter;
using tallyvane::ReviewAdapter;

namespace {

// Milliseconds, as QSignalSpy::wait takes them. It is only an upper limit: a wait ends as soon as
// its signal arrives, so a passing run doesn't spend this time.
constexpr int kWait = 20000;

// A result of a chosen size: the "change" option says how many findings and rows. Findings
// come in rank order, a quarter of each severity; rows read "row-<i>" and "odd" or "even",
// every third one high. A second table holds one row.
tallyvane::ResultRecord sizedAnalysis(const tallyvane::TableMap&, const tallyvane::ValueMap& values) {
    using tallyvane::Severity;
    // The size travels as text: checkWith(8) in the test sends "8" to the probe, and it is read
    // here from the tool's "change" option. A missing key or text that is no number throws.
    const std::size_t size = std::stoul(values.at("change"));
    tallyvane::ResultRecord result;
    // One metric for each of four tones, in a fixed order. The tests address the cards by index: 1
    // is the good one, 2 the warning, whose label "Changed" also has a German text in init().
    result.metrics = {{"Employees", std::to_string(size), tallyvane::Tone::neutral},
                      {"New", "1", tallyvane::Tone::good},
                      {"Changed", "2", tallyvane::Tone::warn},
                      {"Shared", "3", tallyvane::Tone::bad}};
    result.summary = "A result of " + std::to_string(size) + " rows.";
    tallyvane::ResultTable rows{"Rows", {"Row", "Parity"}, {}, {}};
    for (std::size_t i = 0; i < size; ++i) {
        // Integer division splits the ranks into four equal blocks. With size 8, i = 0 and 1 give
        // 0, i = 6 and 7 give 3; with size 120 the first 30 are high. As i stays below size the
        // value never reaches 4, and size 0 skips the loop, so nothing divides by zero.
        result.findings.push_back(tallyvane::labelledFinding(static_cast<Severity>(i * 4 / size),
                                                             "Finding " + std::to_string(i), {"New on payroll", {}},
                                                             "Detail"));
        rows.rows.push_back({"row-" + std::to_string(i), i % 2 == 1 ? "odd" : "even"});
        // rowSeverities runs parallel to rows, one entry for each row, so both are pushed in the
        // same pass. Rows 0, 3, 6 and so on are high; the others have no severity and are shown
        // without a tint.
        rows.rowSeverities.push_back(i % 3 == 0 ? std::optional(Severity::high) : std::nullopt);
    }
    result.tables = {std::move(rows), tallyvane::ResultTable{"Other", {"Note"}, {{"only"}}, {std::nullopt}}};
    return result;
}

// The payroll tool with its analysis swapped for sizedAnalysis. Texts, files and options stay
// those of payrollTool(), so the probe meets a real tool while the test decides the size of the
// result. The static local is built once, and the returned reference stays valid to the end of the
// process.
const tallyvane::ToolDescriptor& sizedTool() {
    static const tallyvane::ToolDescriptor tool = [] {
        tallyvane::ToolDescriptor copy = tallyvane::payrollTool();
        copy.analyze = &sizedAnalysis;
        return copy;
    }();
    return tool;
}

// Takes the place of the system browser: it keeps each address in order instead of opening it, so
// a test can compare the whole list.
class RecordingOpener final : public tallyvane::UrlOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// Whether the model announced rows leaving or arriving, or a reset, since the spies began.
struct ModelSpies {
    // A spy counts only what is emitted after its construction, so create this right before the
    // action under test. The model must exist by then.
    explicit ModelSpies(QAbstractItemModel* model)
        : removed(model, &QAbstractItemModel::rowsRemoved),
          inserted(model, &QAbstractItemModel::rowsInserted),
          reset(model, &QAbstractItemModel::modelReset),
          changed(model, &QAbstractItemModel::dataChanged) {}
    // Includes dataChanged, so zero means that rows were neither removed, inserted, reset nor
    // given new data.
    [[nodiscard]] int total() const { return removed.count() + inserted.count() + reset.count() + changed.count(); }
    QSignalSpy removed;
    QSignalSpy inserted;
    QSignalSpy reset;
    QSignalSpy changed;
};

}  // namespace

// Qt Test calls init() before and cleanup() after each test slot, so every test gets new adapters,
// a new engine and a new probe. The fakes are plain members that live through all tests, so init()
// has to empty them.
class QmlFacesTest : public QObject {
    Q_OBJECT
private:
    // Optional so that init() can start a new recorder for each test; cleanup() hands it over for
    // the final check.
    std::optional<tallyvane::testing::WarningRecorder> warnings_;
    tallyvane::testing::FakeAssets assets_;
    tallyvane::testing::FakeLocales locales_;
    tallyvane::testing::FakeStore store_;
    tallyvane::testing::FakeHttp http_;
    RecordingOpener opener_;
    std::unique_ptr<tallyvane::EventLoopDispatcher> dispatcher_;
    std::unique_ptr<tallyvane::ReviewController> controller_;
    // The same object goes to both the review and the results adapter, and init() empties it
    // before either is built.
    tallyvane::PickedFiles picked_;
    std::unique_ptr<ReviewAdapter> review_;
    std::unique_ptr<ResultsAdapter> results_;
    std::unique_ptr<tallyvane::LocalisationAdapter> localisation_;
    std::unique_ptr<tallyvane::UpdateAdapter> update_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> probe_;

    // Calls a function of the probe by name. The type in Q_ARG has to fit the parameter the QML
    // function declares, or the lookup fails. QVERIFY2 returns only from this helper: the test is
    // marked failed, but the caller runs on.
    void call(const char* function, QGenericArgument argument = QGenericArgument()) {
        QVERIFY2(QMetaObject::invokeMethod(probe_.get(), function, argument), function);
    }

    // Reads the property's value at this moment, so a binding must already have been evaluated. A
    // name the probe doesn't have gives an invalid QVariant.
    [[nodiscard]] QVariant probe(const char* property) const { return probe_->property(property); }

    // The instantiator that the probe holds under `name`.
    [[nodiscard]] QObject* instantiator(const char* name) const { return probe(name).value<QObject*>(); }
    // The name must be one of the probe's instantiators, because the pointer is used without a
    // check.
    [[nodiscard]] int countOf(const char* name) const { return instantiator(name)->property("count").toInt(); }
    // Gives the delegate itself, not a copy of its values. Comparing two such pointers shows
    // whether a delegate survived a change of its model. The result stays null when there is no
    // delegate at the index.
    [[nodiscard]] QObject* objectAt(const char* name, int index) const {
        QObject* object = nullptr;
        QMetaObject::invokeMethod(instantiator(name), "objectAt", Q_RETURN_ARG(QObject*, object), Q_ARG(int, index));
        return object;
    }
    // A missing delegate gives an invalid QVariant, so a comparison with a real value fails with a
    // message instead of crashing.
    [[nodiscard]] QVariant delegateValue(const char* name, int index, const char* property) const {
        QObject* object = objectAt(name, index);
        return object ? object->property(property) : QVariant();
    }

    // Runs the check of the sized tool from QML; whether it succeeded in time.
    [[nodiscard]] bool checkWith(int size) {
        // The spy has to exist before the run starts, or the signal could be missed. wait() counts
        // only signals that arrive while it waits, so this relies on runFinished coming through
        // the event loop and not from inside call().
        QSignalSpy finished(review_.get(), &ReviewAdapter::runFinished);
        call("checkWith", Q_ARG(QString, QString::number(size)));
        // The first argument of runFinished tells whether the run succeeded. A timeout gives false
        // too, and then the argument is not read.
        return finished.wait(kWait) && finished.first().first().toBool();
    }

    // The message bar's next text after `act`, or nothing in time.
    template <class Act>
    [[nodiscard]] QString nextMessage(Act act) {
        QSignalSpy message(results_.get(), &ResultsAdapter::transientMessage);
        act();
        // A message may already have come during act(). wait() would then look for a second one
        // and time out, so the spy is checked first. The text in brackets makes a failed
        // comparison readable.
        if (message.isEmpty() && !message.wait(kWait)) return QStringLiteral("(no message)");
        return message.first().first().toString();
    }

private slots:
    void init() {
        // Recording starts before anything else is built, so warnings from construction and from
        // loading the QML count as well.
        warnings_.emplace();
        // Localisation and update checks keep state outside this object. Without these resets, a
        // language or a finished check from one test would reach the next.
        tallyvane::resetLocalisation();
        tallyvane::resetUpdateChecks();
        // Only the texts that the tests look up in German. The last one shows that a translation
        // may be shorter than its source and still use both placeholders.
        assets_.files = {{"assets/l10n/de.json", R"({"Check payroll": "Gehaltsabrechnung prüfen",
            "Changed": "Geändert",
            "Version {v} is ready (you have {cur}). Download and install it over this one; your records stay as they are.":
                "Version {v} ist bereit (Sie haben {cur})."})"}};
        // With an English system locale and no stored choice, each test starts in English, even
        // after a test that stored "de".
        locales_.locales = {"en-US"};
        store_.entries.clear();
        tallyvane::initLocalisation({&assets_, &locales_, &store_});
        http_.requests.clear();
        opener_.opened.clear();

        // Built in order of dependence: the controller takes the dispatcher, and the adapters take
        // the controller. cleanup() goes the other way.
        dispatcher_ = std::make_unique<tallyvane::EventLoopDispatcher>();
        controller_ = std::make_unique<tallyvane::ReviewController>(*dispatcher_, sizedTool());
        picked_ = {};
        review_ = std::make_unique<ReviewAdapter>(*controller_, picked_);
        results_ = std::make_unique<ResultsAdapter>(*controller_, *dispatcher_, picked_);
        localisation_ = std::make_unique<tallyvane::LocalisationAdapter>(tallyvane::localisation());
        update_ = std::make_unique<tallyvane::UpdateAdapter>(http_, opener_);
        // The instances must be set before the engine loads the probe, because its bindings reach
        // for the singletons as soon as it is created.
        ReviewAdapter::setQmlInstance(review_.get());
        ResultsAdapter::setQmlInstance(results_.get());
        tallyvane::LocalisationAdapter::setQmlInstance(localisation_.get());
        tallyvane::UpdateAdapter::setQmlInstance(update_.get());

        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral(TALLYVANE_QML_IMPORT_PATH));
        QQmlComponent component(engine_.get(), QUrl::fromLocalFile(QStringLiteral(TALLYVANE_FACE_PROBE)));
        // create() returns null when the QML doesn't load; the component's error string then says
        // why.
        probe_.reset(component.create());
        QVERIFY2(probe_, qPrintable(component.errorString()));
    }

    void cleanup() {
        // The reverse of init(): the probe goes first because its bindings use the adapters, then
        // its engine, the adapters, the controller and last the dispatcher.
        probe_.reset();
        engine_.reset();
        update_.reset();
        localisation_.reset();
        results_.reset();
        review_.reset();
        controller_.reset();
        dispatcher_.reset();
        tallyvane::resetLocalisation();
        // Comes last so that warnings raised while the objects are torn down also fail the test.
        tallyvane::testing::expectNoWarnings(warnings_);
    }

    void modelsFollowSamplesAndARun() {
        QCOMPARE(countOf("fileCards"), 2);
        QCOMPARE(delegateValue("fileCards", 0, "loaded").toBool(), false);
        QCOMPARE(delegateValue("fileCards", 1, "hint").toString(), QStringLiteral("Same columns as the previous one"));
        QCOMPARE(countOf("editors"), 5);
        QVERIFY(delegateValue("editors", 4, "numberEditor").toBool());
        // Column editors stay hidden until the files supply headers to choose from; the same
        // editor is shown once the samples are loaded.
        QVERIFY(!delegateValue("editors", 0, "shown").toBool());

        call("loadSamples");
        // There is no wait here: loading the samples must be complete when the call returns.
        QVERIFY(probe("ready").toBool());
        QCOMPARE(delegateValue("fileCards", 0, "shownSummary").toString(), QStringLiteral("sample-prev.csv · 5 rows"));
        QCOMPARE(delegateValue("fileCards", 1, "rowCount").toInt(), 6);
        QCOMPARE(delegateValue("fileCards", 0, "headerKeys").toStringList().size(), 5);
        QVERIFY(delegateValue("editors", 0, "columnEditor").toBool());
        QVERIFY(delegateValue("editors", 0, "shown").toBool());
        // An optional column offers "(none)" as its first entry, so it can be left unassigned.
        QCOMPARE(delegateValue("editors", 2, "entryTexts").toStringList().first(), QStringLiteral("(none)"));
        QVERIFY(delegateValue("editors", 2, "optional").toBool());

        // Eight findings make two of each severity, hence "High 2" and "Info 2" on the first and
        // last chip. Finding 0 is high, and finding 7 falls in the last block.
        QVERIFY(checkWith(8));
        QCOMPARE(countOf("metricCards"), 4);
        QVERIFY(delegateValue("metricCards", 1, "good").toBool());
        QVERIFY(delegateValue("metricCards", 2, "warns").toBool());
        QCOMPARE(delegateValue("metricCards", 0, "value").toString(), QStringLiteral("8"));
        QCOMPARE(countOf("chips"), 4);
        QCOMPARE(delegateValue("chips", 0, "shownLabel").toString(), QStringLiteral("High 2"));
        QCOMPARE(delegateValue("chips", 3, "shownLabel").toString(), QStringLiteral("Info 2"));
        QCOMPARE(countOf("findingCards"), 8);
        QVERIFY(delegateValue("findingCards", 0, "high").toBool());
        QVERIFY(!delegateValue("findingCards", 7, "high").toBool());
        QVERIFY(probe("filterIsNone").toBool());
        QCOMPARE(probe("tableTitle").toString(), QStringLiteral("Rows"));
        QCOMPARE(probe("columns").toStringList(), QStringList({QStringLiteral("Row"), QStringLiteral("Parity")}));
        QCOMPARE(probe("tableChoices").toStringList(),
                 QStringList({QStringLiteral("Rows (8)"), QStringLiteral("Other (1)")}));
        QCOMPARE(countOf("rowItems"), 8);
        QCOMPARE(delegateValue("rowItems", 1, "cells").toStringList(),
                 QStringList({QStringLiteral("row-1"), QStringLiteral("odd")}));
        // Row 0 is a multiple of three and therefore high; row 1 has no severity.
        QVERIFY(delegateValue("rowItems", 0, "tinted").toBool());
        QVERIFY(!delegateValue("rowItems", 1, "tinted").toBool());
    }

    // At most 300 finding cards and 200 rows, with the count lines when more exist.
    void shownFindingsAndRowsAreCapped() {
        struct Row {
            int size;
            const char* query;
            int findings;
            const char* findingLine;
            int rows;
            int rowTotal;
            const char* rowLine;
        };
        // Sizes on both sides of the limits: 301 against 300 findings, 200 against 300 rows.
        // "EVEN" on 401 rows matches indexes 0 to 400 in steps of two, which is 201, one above the
        // row limit, and shows that case is ignored. The search narrows the rows only, so findings
        // stay at 300 of 401 even when no row matches.
        const Row rows[] = {
            {301, "", 300, "Showing 300 of 301. The printable report lists them all.", 200, 301,
             "Showing 200 of 301 rows. Export the CSV for all of them."},
            {300, "", 300, "", 200, 300, "Showing 200 of 300 rows. Export the CSV for all of them."},
            {200, "", 200, "", 200, 200, ""},
            {401, "EVEN", 300, "Showing 300 of 401. The printable report lists them all.", 200, 201,
             "Showing 200 of 201 rows. Export the CSV for all of them."},
            {401, "nothing like it", 300, "Showing 300 of 401. The printable report lists them all.", 0, 0, ""},
        };
        for (const Row& row : rows) {
            const QString name = QStringLiteral("%1 %2").arg(row.size).arg(QLatin1String(row.query));
            QVERIFY2(checkWith(row.size), qPrintable(name));
            // Called for every case, also with an empty text, so that no case inherits the query
            // of the one before.
            call("search", Q_ARG(QString, QString::fromLatin1(row.query)));
            QCOMPARE(countOf("findingCards"), row.findings);
            QCOMPARE(probe("findingTotal").toInt(), row.size);
            QCOMPARE(probe("findingLine").toString(), QString::fromLatin1(row.findingLine));
            QCOMPARE(countOf("rowItems"), row.rows);
            // The total counts the rows that match the search, not those of the table: 201 for
            // "EVEN", not 401.
            QCOMPARE(probe("rowTotal").toInt(), row.rowTotal);
            QCOMPARE(probe("rowLine").toString(), QString::fromLatin1(row.rowLine));
        }
    }

    // A change of filter or search on the same result moves rows in and out; the rows that
    // stay keep their delegates, so a view keeps its place.
    void filterAndSearchUpdateInPlace() {
        // 120 stays below both limits, so each count that follows comes from the filter or the
        // search alone: 30 high findings and 60 odd rows.
        QVERIFY(checkWith(120));
        QObject* firstFinding = objectAt("findingCards", 0);
        {
            // Each step has its own block and its own spies, so signals of an earlier step don't
            // count.
            ModelSpies findings(results_->findings());
            call("toggleHigh");
            QVERIFY(probe("filterIsHigh").toBool());
            QCOMPARE(countOf("findingCards"), 30);
            QVERIFY(findings.removed.count() > 0);
            QCOMPARE(findings.reset.count(), 0);
            QCOMPARE(objectAt("findingCards", 0), firstFinding);
            QCOMPARE(countOf("chips"), 4);  // chips count every finding
            QCOMPARE(delegateValue("chips", 0, "selected").toBool(), true);
        }
        {
            ModelSpies findings(results_->findings());
            // The second toggle clears the filter again. The 90 findings return as insertions
            // around the 30 that stayed.
            call("toggleHigh");
            QCOMPARE(countOf("findingCards"), 120);
            QVERIFY(findings.inserted.count() > 0);
            QCOMPARE(findings.removed.count() + findings.reset.count(), 0);
            QCOMPARE(objectAt("findingCards", 0), firstFinding);
        }

        // "row-1" is the first odd row. Narrowing to "odd" moves it from index 1 to 0, and
        // widening moves it back, with the same delegate throughout.
        QObject* row1 = objectAt("rowItems", 1);
        {
            ModelSpies rows(results_->rows());
            call("search", Q_ARG(QString, QStringLiteral("odd")));  // narrower
            QCOMPARE(countOf("rowItems"), 60);
            QVERIFY(rows.removed.count() > 0);
            QCOMPARE(rows.inserted.count() + rows.reset.count(), 0);
            QCOMPARE(objectAt("rowItems", 0), row1);
        }
        {
            ModelSpies rows(results_->rows());
            // Spaces at the ends and case don't matter, so this query selects the same rows and
            // the model must stay silent.
            call("search", Q_ARG(QString, QStringLiteral(" ODD ")));  // the same rows
            QCOMPARE(rows.total(), 0);
        }
        {
            ModelSpies rows(results_->rows());
            call("search", Q_ARG(QString, QString()));  // wider
            QCOMPARE(countOf("rowItems"), 120);
            QVERIFY(rows.inserted.count() > 0);
            QCOMPARE(rows.removed.count() + rows.reset.count(), 0);
            QCOMPARE(objectAt("rowItems", 1), row1);
        }
        {
            ModelSpies rows(results_->rows());
            call("chooseTable", Q_ARG(int, 1));  // another table starts afresh
            QCOMPARE(rows.reset.count(), 1);
            QCOMPARE(countOf("rowItems"), 1);
            QCOMPARE(probe("tableTitle").toString(), QStringLiteral("Other"));
        }
    }

    // The saved file holds the result as it was when the button was pressed.
    void savesWriteTheContentOfThePress() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(checkWith(12));
        // Shared ownership keeps the 12-row result alive for the comparison after the next run has
        // replaced it in the controller.
        const std::shared_ptr<const tallyvane::ResultRecord> pressed = controller_->result();

        call("pressExportCsv");
        // The press only prepares a request with the dialog's texts; nothing is written until
        // chooseFile supplies the address, as accepting the dialog would.
        auto* csv = probe("pendingSave").value<tallyvane::SaveRequest*>();
        QVERIFY(csv);
        QCOMPARE(csv->suggestedFileName(), QStringLiteral("tallyvane-rows.csv"));
        QCOMPARE(csv->defaultSuffix(), QStringLiteral("csv"));
        QCOMPARE(csv->dialogTitle(), QStringLiteral("Save File"));
        QCOMPARE(csv->nameFilters(), QStringList(QStringLiteral("All Files (*.*)")));
        QVERIFY(checkWith(30));  // a new result while the dialog is open
        const QString csvPath = dir.filePath(QStringLiteral("changes.csv"));
        QCOMPARE(nextMessage([&] { call("chooseFile", Q_ARG(QUrl, QUrl::fromLocalFile(csvPath))); }),
                 QStringLiteral("Rows saved."));
        // Table 0 is the one on screen at the press. The file must hold its 12 rows and not the 30
        // of the later run.
        QCOMPARE(tallyvane::testing::fileBytes(csvPath.toStdString()), tallyvane::csvText(pressed->tables[0]));

        // This is now the 30-row result; it is kept here because startOver() drops it from the
        // controller before the file is written.
        const std::shared_ptr<const tallyvane::ResultRecord> reported = controller_->result();
        call("pressPrintableReport");
        auto* report = probe("pendingSave").value<tallyvane::SaveRequest*>();
        QVERIFY(report);
        QCOMPARE(report->suggestedFileName(), QStringLiteral("tallyvane-report.html"));
        QCOMPARE(report->defaultSuffix(), QStringLiteral("html"));
        review_->startOver();  // nothing left on screen; the press still counts
        const QString reportPath = dir.filePath(QStringLiteral("report.html"));
        QCOMPARE(nextMessage([&] { call("chooseFile", Q_ARG(QUrl, QUrl::fromLocalFile(reportPath))); }),
                 QStringLiteral("Report saved. Open it and print or save as PDF."));
        QCOMPARE(tallyvane::testing::fileBytes(reportPath.toStdString()),
                 tallyvane::reportHtml(*reported, sizedTool(), tallyvane::todayLocalDate()));

        // Nothing to save without a result.
        call("pressPrintableReport");
        // The earlier request must be gone too: a press without a result leaves the probe with
        // null, not with the last request.
        QVERIFY(!probe("pendingSave").value<tallyvane::SaveRequest*>());
        call("pressExportCsv");
        QVERIFY(!probe("pendingSave").value<tallyvane::SaveRequest*>());
    }

    void failedSaveSaysWhy() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(checkWith(3));
        const QString prefix = QStringLiteral("Could not save the file: ");
        // The parent folder doesn't exist, so opening the file fails. The reason depends on the
        // system, which is why the test asks only for the prefix and some text after it.
        const QString missingFolder = dir.filePath(QStringLiteral("no such folder/changes.csv"));
        call("pressExportCsv");
        const QString message =
            nextMessage([&] { call("chooseFile", Q_ARG(QUrl, QUrl::fromLocalFile(missingFolder))); });
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
        QVERIFY(!QFile::exists(missingFolder));

        call("pressExportCsv");
        // An address that isn't a local file is refused with a fixed text, so here the whole
        // message can be compared.
        QCOMPARE(nextMessage([&] {
                     call("chooseFile", Q_ARG(QUrl, QUrl(QStringLiteral("https://example.invalid/x.csv"))));
                 }),
                 prefix + QStringLiteral("the address is not a file on this computer"));
    }

    void languageSwitchEvaluatesBindingsAgain() {
        QVERIFY(checkWith(4));
        QCOMPARE(probe("runLabel").toString(), QStringLiteral("Check payroll"));
        QCOMPARE(probe("greeting").toString(), QStringLiteral("Hello Mira, Mira!"));
        QCOMPARE(delegateValue("metricCards", 2, "shownLabel").toString(), QStringLiteral("Changed"));
        QCOMPARE(countOf("languageItems"), 17);
        // Entry 0 is the language in use at the start; German is entry 3. Choosing it has to clear
        // one mark and set the other.
        QCOMPARE(delegateValue("languageItems", 0, "current").toBool(), true);

        call("chooseLanguage", Q_ARG(QString, QStringLiteral("de")));
        // The probe isn't created again and nothing is waited for: the bindings must have new
        // values as soon as the language is chosen.
        QCOMPARE(probe("runLabel").toString(), QStringLiteral("Gehaltsabrechnung prüfen"));
        QCOMPARE(delegateValue("metricCards", 2, "shownLabel").toString(), QStringLiteral("Geändert"));
        QCOMPARE(delegateValue("languageItems", 0, "current").toBool(), false);
        QCOMPARE(delegateValue("languageItems", 3, "code").toString(), QStringLiteral("de"));
        QCOMPARE(delegateValue("languageItems", 3, "nativeName").toString(), QStringLiteral("Deutsch"));
        QCOMPARE(delegateValue("languageItems", 3, "current").toBool(), true);
        // The choice is also written to the store under the language key.
        QCOMPARE(store_.entries.at(tallyvane::kLanguageSettingKey), std::string("de"));
        QVERIFY(!probe("rightToLeft").toBool());

        // No Arabic file here: the texts fall back to English, the direction follows the language.
        call("chooseLanguage", Q_ARG(QString, QStringLiteral("ar")));
        QCOMPARE(probe("runLabel").toString(), QStringLiteral("Check payroll"));
        QVERIFY(probe("rightToLeft").toBool());
    }

    void updateButtonFollowsTheCheck() {
        call("showUpdateButton");
        // The fake keeps the request and answers only when the test calls done, so the state while
        // the check is under way can be examined: no update and an empty message.
        QCOMPARE(http_.requests.size(), std::size_t{1});
        QCOMPARE(http_.requests[0].url, tallyvane::versionFileAddress("tallyvane"));
        QVERIFY(!probe("updateAvailable").toBool());
        QCOMPARE(probe("updateMessage").toString(), QString());

        // A successful reply with status 200. The body ends in a newline, which must not appear in
        // version() or in the message.
        http_.requests[0].done({true, 200, "1.0.4+7\n"});
        QVERIFY(probe("updateAvailable").toBool());
        QCOMPARE(update_->version(), QStringLiteral("1.0.4+7"));
        QCOMPARE(probe("updateMessage").toString(),
                 QStringLiteral("Version 1.0.4+7 is ready (you have 1.0.3). Download and install it over this one; "
                                "your records stay as they are."));
        call("chooseLanguage", Q_ARG(QString, QStringLiteral("de")));
        // The version found earlier is kept and put into the German text without a new request.
        QCOMPARE(probe("updateMessage").toString(), QStringLiteral("Version 1.0.4+7 ist bereit (Sie haben 1.0.3)."));

        call("showUpdateButton");  // a rebuilt header bar asks again: no second request
        QCOMPARE(http_.requests.size(), std::size_t{1});
        call("downloadUpdate");
        // Comparing the whole list also proves that nothing was opened before the download was
        // asked for.
        QCOMPARE(opener_.opened, std::vector<std::string>{tallyvane::installerAddress("tallyvane")});
    }
};

// Supplies main() with an application object, which the event loop and the QML engine need. The
// .moc include after it is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(QmlFacesTest)
#include "qml_faces_test.moc"
