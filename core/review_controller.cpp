/*
 * Keeps the state that the screens show and changes it in steps that end by notifying the
 * observers. Slow work follows one path: set busy, notify, hand a closure that owns its inputs to
 * runInBackground, then store the outcome in a completion and notify again. Completions reach the
 * controller only through the shared cell `self_`, which the destructor empties. A new table or
 * value drops the result, because it was computed from the earlier inputs.
 */
#include "core/review_controller.h"

#include <algorithm>
#include <exception>

#include "core/analysis_error.h"
#include "core/check_flow.h"
#include "core/columns.h"
#include "import/import_error.h"
#include "import/picked_file.h"
#include "import/read_table_file.h"
#include "import/text_case.h"
#include "import/white_space.h"
#include "shell/background_runner.h"
#include "shell/failure_description.h"

namespace tallyvane {
namespace {

// The sentence of a failure of the Expected type; none for no failure or any other one.
template <class Expected>
[[nodiscard]] std::optional<std::string> sentenceIf(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, and the outcome of a success arrives here with
    // no error to rethrow.
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const Expected& e) {
        return std::string(e.what());
    } catch (...) {
        return std::nullopt;
    }
}

// The sentence of an Expected failure as it stands; for any other failure `prefix` and its description.
template <class Expected>
[[nodiscard]] std::string failureSentence(const std::exception_ptr& error, const std::string& prefix) {
    // The argument of value_or is evaluated in either case, so describeFailure runs even when its
    // text is then dropped.
    return sentenceIf<Expected>(error).value_or(prefix + describeFailure(error));
}

// Sets a filter to `value`, or clears it when it is set to `value` already.
template <class Value>
void toggleFilter(std::optional<Value>& filter, Value value) {
    // An empty optional never equals a value, so the first choice sets the filter. With `low` set,
    // `low` clears it and `high` replaces it.
    if (filter == value) {
        filter.reset();
    } else {
        filter = value;
    }
}

// `needle` must already be in lower case, since only the cells are converted here. A match lies
// within one cell: "anna b" is found in "Anna Berg", but not across the neighbouring cells "Anna"
// and "Berg".
[[nodiscard]] bool rowContains(const std::vector<std::string>& cells, const std::string& needle) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const std::string& cell) { return lowerCase(cell).find(needle) != std::string::npos; });
}

}  // namespace

// `self_` is a shared cell that holds this controller's address. Each background completion keeps
// a copy of the shared pointer, so the cell can outlive the controller. The dispatcher is held by
// reference and must outlive it too.
ReviewController::ReviewController(Dispatcher& dispatcher, const ToolDescriptor& descriptor, TableReader readTable)
    : dispatcher_(dispatcher),
      descriptor_(descriptor),
      readTable_(readTable),
      self_(std::make_shared<ReviewController*>(this)) {
    resetValues();
}

// Completions still pending share this cell, so they read null and return without touching the
// destroyed controller.
ReviewController::~ReviewController() { *self_ = nullptr; }

void ReviewController::notify() { observers_.notifyAll(); }

bool ReviewController::allInputsLoaded() const {
    return std::all_of(descriptor_.inputs.begin(), descriptor_.inputs.end(),
                       [this](const InputSlot& slot) { return tables_.contains(slot.id); });
}

std::vector<std::string> ReviewController::headerKeys(const std::string& slotId) const {
    const auto found = tables_.find(slotId);
    return found == tables_.end() ? std::vector<std::string>{} : found->second.headerKeys();
}

std::vector<Finding> ReviewController::visibleFindings() const {
    std::vector<Finding> findings;
    // `result_` can be dereferenced here because the position list is empty when there is no
    // result.
    for (const std::size_t position : visibleFindingPositions()) findings.push_back(result_->findings[position]);
    return findings;
}

std::vector<std::size_t> ReviewController::visibleFindingPositions() const {
    std::vector<std::size_t> positions;
    if (!result_) return positions;
    for (std::size_t i = 0; i < result_->findings.size(); ++i) {
        const Finding& finding = result_->findings[i];
        // Both filters must let a finding pass: with `high` and `payChange` set, a high
        // `bankChanged` finding is left out.
        if (severityFilter_ && finding.severity != *severityFilter_) continue;
        if (kindFilter_ && finding.kind != *kindFilter_) continue;
        positions.push_back(i);
    }
    return positions;
}

FindingKindCounts ReviewController::findingKindCounts() const {
    return result_ ? countFindingKinds(result_->findings) : FindingKindCounts{};
}

std::optional<std::size_t> ReviewController::shownTableIndex() const {
    // The check for no tables must come first: `last` would be -1, and std::clamp requires its
    // lower bound not to exceed its upper one.
    if (!result_ || result_->tables.empty()) return std::nullopt;
    const int last = static_cast<int>(result_->tables.size()) - 1;
    // `tableIndex_` itself is left as it was set. With three tables, 5 shows position 2 and -1
    // shows position 0.
    return static_cast<std::size_t>(std::clamp(tableIndex_, 0, last));
}

std::vector<std::size_t> ReviewController::matchingRows() const {
    const std::optional<std::size_t> shown = shownTableIndex();
    if (!shown) return {};
    return matchingRows(result_->tables[*shown].rows);
}

std::vector<std::size_t> ReviewController::matchingRows(const std::vector<std::vector<std::string>>& shownRows) const {
    std::vector<std::size_t> rows;
    if (!shownTableIndex()) return rows;
    // The query is trimmed and lowered once for all rows, which is the form rowContains needs. A
    // blank query becomes empty and lets every row through.
    const std::string needle = lowerCase(trimWhiteSpace(query_));
    for (std::size_t i = 0; i < shownRows.size(); ++i) {
        if (needle.empty() || rowContains(shownRows[i], needle)) rows.push_back(i);
    }
    return rows;
}

void ReviewController::resetValues() {
    // Only the descriptor's fields are written; a value stored under another id stays.
    for (const auto& field : descriptor_.fields) values_[field.id] = field.defaultValue;
}

void ReviewController::startOver() {
    // Filters, table index and query are left alone here; the next successful run resets them. A
    // read still under way is not cancelled and stores its table when it arrives.
    tables_.clear();
    resetValues();
    result_.reset();
    error_.reset();
    errorSlot_.reset();
    notify();
}

void ReviewController::loadSamples() {
    tables_.clear();
    for (const auto& slot : descriptor_.inputs) {
        // Samples are read at once on the calling thread, by readTableFile even if another reader
        // was injected. Slot "prev" is read under the name "sample-prev.csv".
        tables_[slot.id] = readTableFile(slot.sample, "sample-" + slot.id + ".csv");
    }
    // The values are derived from the tables, so every slot has to be filled first.
    values_ = initialValues(descriptor_, tables_);
    result_.reset();
    error_.reset();
    errorSlot_.reset();
    notify();
}

void ReviewController::setValue(const std::string& fieldId, const std::string& text) {
    // An id not yet in the map is added, not refused.
    values_[fieldId] = text;
    result_.reset();
    notify();
}

void ReviewController::loadFile(const std::string& slotId, std::string bytes, const std::string& fileName,
                                std::function<void()> done) {
    // The flag is set before notifying, so observers already see the busy state when they are
    // called.
    busy_ = true;
    notify();
    // The Table may keep the bytes it was read from, so they are handed over, not copied.
    auto read = [readTable = readTable_, bytes = SharedBytes(std::move(bytes)), fileName] {
        return readTable(bytes, fileName, kPickedFileSizeLimit);
    };
    runInBackground(dispatcher_, std::move(read),
                    [self = self_, slotId, done = std::move(done)](Outcome<Table> outcome) {
                        ReviewController* controller = *self;
                        // When the controller is gone, `done` is not called either, so a caller
                        // must not rely on it for cleanup.
                        if (!controller) return;
                        controller->storeLoadOutcome(slotId, outcome);
                        if (done) done();
                    });
}

void ReviewController::loadPickedFile(const std::string& slotId, const std::string& path,
                                      std::function<void(std::optional<std::string>)> done) {
    busy_ = true;
    notify();
    auto read = [readTable = readTable_, path] {
        const std::string fileName = baseName(path);
        // The size limit is applied when the file is read and is passed on to the table reader as
        // well.
        FileBytes bytes = readPickedFile(path, kPickedFileSizeLimit, fileName);
        return readTable(std::move(bytes).share(), fileName, kPickedFileSizeLimit);
    };
    runInBackground(dispatcher_, std::move(read),
                    [self = self_, slotId, done = std::move(done)](Outcome<Table> outcome) {
                        ReviewController* controller = *self;
                        if (!controller) return;
                        // Only a PickedFileError yields a message here. A success and every other
                        // failure give none and go on to storeLoadOutcome, which tells them apart.
                        std::optional<std::string> message = sentenceIf<PickedFileError>(outcome.error());
                        if (message) {
                            // `error_` is not touched, so an earlier error stays on show beside
                            // the refusal that `done` receives.
                            controller->busy_ = false;
                            controller->notify();
                        } else {
                            controller->storeLoadOutcome(slotId, outcome);
                        }
                        if (done) done(std::move(message));
                    });
}

void ReviewController::storeLoadOutcome(const std::string& slotId, Outcome<Table>& outcome) {
    if (outcome.hasValue()) {
        tables_[slotId] = std::move(outcome.value());
        // Runs after the new table is in place, because the columns are chosen from `tables_` and
        // the choices are written to `values_`.
        autoSelectColumns(descriptor_, tables_, values_);
        error_.reset();
        errorSlot_.reset();
        result_.reset();
    } else {
        // Any failure, an unreadable file or a worker that ran out of memory alike, is
        // shown; the slot keeps its table and the result stays.
        error_ = failureSentence<ImportError>(outcome.error(), "Could not read this file: ");
        errorSlot_ = slotId;
    }
    busy_ = false;
    notify();
}

void ReviewController::run(std::function<void(bool)> done) {
    // The captures copy the descriptor, tables and values before the task starts, so edits made
    // during the run do not reach the analysis.
    auto task = [tool = descriptor_, tables = tables_, values = values_] { return runAnalysis(tool, tables, values); };
    busy_ = true;
    notify();
    runInBackground(dispatcher_, std::move(task),
                    [self = self_, done = std::move(done)](Outcome<ResultRecord> outcome) {
                        ReviewController* controller = *self;
                        if (!controller) return;
                        // Noted before the value is moved out of `outcome`, and still needed for
                        // `done` at the end.
                        const bool succeeded = outcome.hasValue();
                        if (succeeded) {
                            // Each run stores a new immutable record, so a holder of the previous
                            // pointer keeps its old result intact.
                            controller->result_ = std::make_shared<const ResultRecord>(std::move(outcome.value()));
                            // Filters, table index and query belonged to the previous result and
                            // could hide rows or findings of the new one. A failed run leaves them
                            // as they are.
                            controller->severityFilter_.reset();
                            controller->kindFilter_.reset();
                            controller->tableIndex_ = 0;
                            controller->query_.clear();
                            controller->error_.reset();
                        } else {
                            // runAnalysis already words any failure of the analysis; this covers the worker's own.
                            controller->error_ =
                                failureSentence<AnalysisError>(outcome.error(), "Could not analyze these files: ");
                            controller->result_.reset();
                        }
                        // A run concerns all inputs together, so its error names no slot, and a
                        // slot left by an earlier failed read must go.
                        controller->errorSlot_.reset();
                        controller->busy_ = false;
                        controller->notify();
                        if (done) done(succeeded);
                    });
}

void ReviewController::setQuery(std::string text) {
    query_ = std::move(text);
    notify();
}

void ReviewController::selectTable(std::optional<int> index) {
    // No index means the first table. An index out of range is stored as given and clamped by
    // shownTableIndex.
    tableIndex_ = index.value_or(0);
    query_.clear();
    notify();
}

void ReviewController::toggleSeverityFilter(Severity severity) {
    toggleFilter(severityFilter_, severity);
    notify();
}

void ReviewController::toggleKindFilter(FindingKind kind) {
    // The severity filter is independent of this one and stays set.
    toggleFilter(kindFilter_, kind);
    notify();
}

}  // namespace tallyvane
