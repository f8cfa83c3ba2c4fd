/*
 * Mirrors the controller's state into cached properties and list models for QML, and passes QML's
 * calls on to the controller. Those calls leave the cache alone: the controller notifies, the
 * observer set in the constructor runs refresh(), and that updates the cache, then the models,
 * then emits the signals. A picked file is read on a worker before the controller gets its bytes,
 * and a save is packed into a SaveRequest. Callbacks that may outlive the adapter hold a QPointer
 * and do nothing once it is gone.
 */
#include "core/qt/review_controller_adapter.h"

#include <QPointer>
#include <algorithm>
#include <exception>
#include <utility>

#include "core/qt/qml_enums.h"
#include "core/qt/qml_templated_text.h"
#include "import/read_table_file.h"
#include "results/csv_export.h"
#include "results/report_html.h"
#include "results/results_view_texts.h"
#include "shell/background_runner.h"
#include "shell/failure_description.h"
#include "shell/qt/qt_text.h"

namespace tallyvane {
namespace {

[[nodiscard]] QVariantMap toolMap(const ToolDescriptor& tool) {
    return {{QStringLiteral("id"), toQString(tool.id)},
            {QStringLiteral("title"), toQString(tool.title)},
            {QStringLiteral("tagline"), toQString(tool.tagline)},
            {QStringLiteral("description"), toQString(tool.description)},
            {QStringLiteral("actionLabel"), toQString(tool.actionLabel)},
            {QStringLiteral("resultsLabel"), toQString(tool.resultsLabel)},
            {QStringLiteral("icon"), toQString(tool.icon)}};
}

// Keeps the order of the result's tables, so a position in this list can be passed to
// selectTable() as it is.
[[nodiscard]] QStringList tableChoiceList(const ResultRecord* result) {
    QStringList choices;
    if (!result) return choices;
    for (const ResultTable& table : result->tables) {
        choices.append(toQString(tableChoiceText(table.title, table.rows.size())));
    }
    return choices;
}

[[nodiscard]] QString couldNotRead(const QString& fileName, const QString& reason) {
    return QStringLiteral("Could not read ") + fileName + QStringLiteral(": ") + reason;
}

// The message bar's text for a pick that did not reach the controller.
[[nodiscard]] QString pickFailureMessage(const std::exception_ptr& error, const QString& fileName) {
    // An exception_ptr cannot be inspected directly, so it is rethrown for the catch clauses to
    // sort by type. It must not be null; pickFile() calls this after a failed outcome.
    try {
        std::rethrow_exception(error);
    } catch (const PickedFileTooLarge& e) {
        return toQString(e.what());
    } catch (const PickedFileUnreadable& e) {
        return couldNotRead(fileName, e.reason());
    } catch (...) {
        return couldNotRead(fileName, toQString(describeFailure(error)));
    }
}

// Stores a new value; true when it differs from the old one.
template <class T>
bool update(T& member, T value) {
    // T is deduced from both arguments, so the new value must have exactly the member's type; that
    // is why refresh() casts the severity and the table position to int.
    if (member == value) return false;
    member = std::move(value);
    return true;
}

}  // namespace

ReviewControllerAdapter::ReviewControllerAdapter(ReviewController& controller, Dispatcher& dispatcher,
                                                 FileBytesReader readFile, QObject* parent)
    : QObject(parent),
      controller_(controller),
      dispatcher_(dispatcher),
      readFile_(readFile),
      tool_(toolMap(controller.descriptor())),
      inputs_(new InputListModel(controller.descriptor(), this)),
      fields_(new FieldListModel(controller.descriptor(), this)),
      metrics_(new MetricListModel(this)),
      severityChips_(new SeverityChipModel(this)),
      findings_(new FindingListModel(this)),
      severityFilter_(QmlSeverity::None),
      rows_(new ResultRowModel(this)) {
    // The first refresh() fills the cache and models from the state the controller already has. It
    // needs the models, so it runs after they are all constructed.
    observerId_ = controller_.addObserver([this] { refresh(); });
    refresh();
}

// The observer captures `this`, so it has to be removed here, and the controller must outlive the
// adapter.
ReviewControllerAdapter::~ReviewControllerAdapter() { controller_.removeObserver(observerId_); }

void ReviewControllerAdapter::refresh() {
    // Every property is brought up to date before the models move and before any property
    // is announced, so a handler that reads several of them sees one consistent state.
    const bool busyChange = update(busy_, controller_.busy());
    const bool errorChange = update(error_, controller_.error() ? toQString(*controller_.error()) : QString());
    const bool loadedChange = update(allInputsLoaded_, controller_.allInputsLoaded());
    // Records are compared by address, not content: a second run with equal figures is still a new
    // result. Since result_ keeps the old record alive, a new one cannot turn up at the same
    // address.
    const bool resultChange = controller_.result() != result_;
    if (resultChange) {
        result_ = controller_.result();
        summary_ = result_ ? toQml(result_->translatableSummary) : QVariantMap();
        tableChoices_ = tableChoiceList(result_.get());
    }
    const std::optional<Severity> filter = controller_.severityFilter();
    const bool filterChange = update(severityFilter_, static_cast<int>(toQml(filter)));
    const bool tableIndexChange = update(tableIndex_, controller_.tableIndex());
    const std::optional<std::size_t> shownTable = controller_.shownTableIndex();
    const bool shownTableChange = update(shownTableIndex_, shownTable ? static_cast<int>(*shownTable) : -1);
    const bool queryChange = update(query_, toQString(controller_.query()));

    // Tables and values are not cached here, so there is no change flag to test and both models
    // are given them on every notification.
    inputs_->show(controller_.tables());
    fields_->show(controller_.tables(), controller_.values());
    if (resultChange) metrics_->show(result_ ? result_->metrics : std::vector<Metric>{});
    if (resultChange || filterChange) {
        // A named vector lets the conditional below yield a reference; a temporary there would
        // copy the findings.
        static const std::vector<Finding> noFindings;
        severityChips_->show(result_ ? result_->findings : noFindings, filter);
        findings_->show(result_, filter);
    }
    // Searching is the one slow query, so it runs only when its inputs changed.
    if (resultChange || tableIndexChange || shownTableChange || queryChange) {
        rows_->show(result_, shownTable, controller_.matchingRows());
    }

    // The flags are locals, so a handler that sets off another refresh() does not disturb the
    // signals still to come. Toggling the filter from none to high moves severityFilter_ from -1
    // to 0 and emits severityFilterChanged alone.
    if (busyChange) emit busyChanged();
    if (errorChange) emit errorChanged();
    if (loadedChange) emit allInputsLoadedChanged();
    if (resultChange) emit resultChanged();
    if (filterChange) emit severityFilterChanged();
    if (tableIndexChange) emit tableIndexChanged();
    if (shownTableChange) emit shownTableIndexChanged();
    if (queryChange) emit queryChanged();
}

void ReviewControllerAdapter::showMessage(const QString& text) { emit transientMessage(text, kMessageDuration); }

void ReviewControllerAdapter::rememberPickedPath(const std::string& path) {
    if (std::find(pickedPaths_.begin(), pickedPaths_.end(), path) == pickedPaths_.end()) pickedPaths_.push_back(path);
}

void ReviewControllerAdapter::pickFile(const QString& slotId, const QUrl& url) {
    const QString fileName = url.fileName();
    // Stops before any worker starts, so the message is the only answer to such a pick;
    // fileLoadFinished does not follow.
    if (!url.isLocalFile()) {
        showMessage(couldNotRead(fileName, QStringLiteral("the address is not a file on this computer")));
        return;
    }
    const QString path = url.toLocalFile();
    // Path and reader are copied into the task, so the worker never touches the adapter, which may
    // be destroyed meanwhile.
    auto read = [path, readFile = readFile_] { return readPickedBytes(path, kPickedFileSizeLimit, readFile); };
    QPointer<ReviewControllerAdapter> self(this);
    runInBackground(dispatcher_, std::move(read), [self, slotId, path, fileName](Outcome<PickedBytes> outcome) {
        if (!self) return;
        if (!outcome.hasValue()) {
            self->showMessage(pickFailureMessage(outcome.error(), fileName));
            return;
        }
        PickedBytes picked = std::move(outcome.value());
        // Remembered before the bytes are parsed, so a file that turns out not to hold a usable
        // table still counts as an input that saves must not replace.
        self->rememberPickedPath(path.toStdString());
        // Parsing is a second background step, so the adapter may have gone since the check above
        // and `self` is tested again.
        self->controller_.loadFile(slotId.toStdString(), std::move(picked.bytes), picked.fileName, [self, slotId] {
            if (self) emit self->fileLoadFinished(slotId);
        });
    });
}

void ReviewControllerAdapter::loadSamples() { controller_.loadSamples(); }

void ReviewControllerAdapter::startOver() { controller_.startOver(); }

void ReviewControllerAdapter::setValue(const QString& fieldId, const QString& value) {
    controller_.setValue(fieldId.toStdString(), value.toStdString());
}

void ReviewControllerAdapter::run() {
    QPointer<ReviewControllerAdapter> self(this);
    // The controller notifies its observers before it calls back, so the properties are refreshed
    // ahead of runFinished.
    controller_.run([self](bool succeeded) {
        if (self) emit self->runFinished(succeeded);
    });
}

void ReviewControllerAdapter::setQuery(const QString& value) { controller_.setQuery(value.toStdString()); }

void ReviewControllerAdapter::selectTable(int index) {
    // Only the lower end is handled here: -1 becomes "no index". An index past the last table goes
    // through and is clamped by the controller's shownTableIndex().
    controller_.selectTable(index < 0 ? std::nullopt : std::optional<int>(index));
}

void ReviewControllerAdapter::toggleSeverityFilter(int severity) {
    if (const auto parsed = severityFromQml(severity)) controller_.toggleSeverityFilter(*parsed);
}

QStringList ReviewControllerAdapter::headerKeys(const QString& slotId) const {
    return toQStringList(controller_.headerKeys(slotId.toStdString()));
}

SaveRequest* ReviewControllerAdapter::makeSaveRequest(std::string fileName, std::string confirmation,
                                                      SaveRequest::ContentBuilder content) {
    QPointer<ReviewControllerAdapter> self(this);
    // Success and failure are shown alike, so the flag is ignored and the message alone is passed
    // on.
    auto report = [self](bool, const QString& message) {
        if (self) self->showMessage(message);
    };
    // No parent: QML takes ownership of a request it receives and drops it when done.
    return new SaveRequest(dispatcher_, std::move(fileName), std::move(confirmation), std::move(content),
                           pickedPaths_, std::move(report));
}

SaveRequest* ReviewControllerAdapter::prepareReportSave() {
    const std::shared_ptr<const ResultRecord> result = controller_.result();
    if (!result) return nullptr;
    // The closure shares ownership of the result but holds a plain pointer to the descriptor,
    // which must therefore outlive the request.
    const ToolDescriptor& tool = controller_.descriptor();
    // The result never changes once stored, so building the page on the worker from it
    // gives what the view showed when the button was pressed, dated that day.
    auto content = [result, tool = &tool, date = todayLocalDate()] { return reportHtml(*result, *tool, date); };
    return makeSaveRequest(reportFileName(tool.id), std::string(kReportConfirmation), std::move(content));
}

SaveRequest* ReviewControllerAdapter::prepareCsvSave() {
    // A shown index implies a result with at least one table, so neither the result nor the index
    // is checked again below.
    const std::optional<std::size_t> shown = controller_.shownTableIndex();
    if (!shown) return nullptr;
    const std::shared_ptr<const ResultRecord> result = controller_.result();
    const ResultTable& table = result->tables[*shown];
    // Captures the record and an index, as a bare reference to the table would not keep the record
    // alive. The whole table is exported; the search text plays no part.
    auto content = [result, index = *shown] { return csvText(result->tables[index]); };
    return makeSaveRequest(csvFileName(controller_.descriptor().id, table.title), csvConfirmation(table.title),
                           std::move(content));
}

}  // namespace tallyvane
