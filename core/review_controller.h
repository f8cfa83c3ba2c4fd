// The one state object of the application: loaded tables, option values, the last outcome
// of a run, the busy flag and the selection of the results view.
//
// Everything here runs on the interface thread. Observers are called synchronously, in the
// order they registered, whenever the state changes. Reading a file and running the
// analysis go through runInBackground with copies of their inputs; their outcomes are
// stored when they arrive, even when the inputs changed meanwhile.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/tool_descriptor.h"
#include "import/read_table_file.h"
#include "import/shared_bytes.h"
#include "shell/observer_list.h"
#include "shell/outcome.h"
#include "shell/platform.h"

namespace tallyvane {

class ReviewController {
public:
    using Observer = ObserverList<>::Observer;
    using ObserverId = ObserverList<>::Id;
    // Reads a picked file's bytes into a Table on a worker; readTableFile unless replaced.
    using TableReader = Table (*)(const SharedBytes& bytes, const std::string& fileName, std::size_t sizeLimit);

    // Tables start empty, values at their defaults; the descriptor must outlive the controller.
    ReviewController(Dispatcher& dispatcher, const ToolDescriptor& descriptor, TableReader readTable = &readTableFile);
    ~ReviewController();
    ReviewController(const ReviewController&) = delete;
    ReviewController& operator=(const ReviewController&) = delete;

    ObserverId addObserver(Observer observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ObserverId id) { observers_.remove(id); }

    // Fields.
    [[nodiscard]] const ToolDescriptor& descriptor() const { return descriptor_; }
    [[nodiscard]] const TableMap& tables() const { return tables_; }
    [[nodiscard]] const ValueMap& values() const { return values_; }
    // The outcome of the last successful run while it is current; null when there is none.
    [[nodiscard]] const std::shared_ptr<const ResultRecord>& result() const { return result_; }
    [[nodiscard]] const std::optional<std::string>& error() const { return error_; }
    // The input slot whose file the error is about, for a screen to name beside the sentence;
    // none when the error is not about one file (a refused run) or there is no error.
    [[nodiscard]] const std::optional<std::string>& errorSlot() const { return errorSlot_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] std::optional<Severity> severityFilter() const { return severityFilter_; }
    [[nodiscard]] std::optional<FindingKind> kindFilter() const { return kindFilter_; }
    [[nodiscard]] int tableIndex() const { return tableIndex_; }
    [[nodiscard]] const std::string& query() const { return query_; }

    // Queries.
    [[nodiscard]] bool allInputsLoaded() const;
    // The header keys of the table in a slot, in column order; empty when the slot has none.
    [[nodiscard]] std::vector<std::string> headerKeys(const std::string& slotId) const;
    // The result's findings, only those of the severity filter and of the kind filter where
    // they are set.
    [[nodiscard]] std::vector<Finding> visibleFindings() const;
    // The positions (ascending) of those findings among the result's findings.
    [[nodiscard]] std::vector<std::size_t> visibleFindingPositions() const;
    // How many of the result's findings there are of each kind, whatever the filters; all 0
    // without a result.
    [[nodiscard]] FindingKindCounts findingKindCounts() const;
    // The position of the result table on show: tableIndex clamped to the result's tables;
    // none without a result table.
    [[nodiscard]] std::optional<std::size_t> shownTableIndex() const;
    // Positions of the rows of the shown result table that contain the
    // trimmed query, ignoring letter case; every row for a blank query.
    [[nodiscard]] std::vector<std::size_t> matchingRows() const;

    // Operations.
    void resetValues();  // does not notify
    void startOver();
    void loadSamples();
    void setValue(const std::string& fieldId, const std::string& text);
    // Reads the bytes in the background (size limit 20 MiB). A failure is shown as `error`
    // and leaves tables, values and result alone. `done` runs after the outcome was stored
    // and observers were notified.
    void loadFile(const std::string& slotId, std::string bytes, const std::string& fileName,
                  std::function<void()> done = {});
    // Reads the file at `path` in the background, in one task: first the size check and the
    // bytes (readPickedFile), then the Table, as loadFile does. A file refused by its size or
    // that cannot be read changes nothing but `busy`; `done` then gets its sentence for
    // the message bar. Otherwise `done` gets none, after the outcome was stored.
    void loadPickedFile(const std::string& slotId, const std::string& path,
                        std::function<void(std::optional<std::string> message)> done = {});
    // Runs the analysis in the background on copies of the tables and values taken now.
    // `done` gets true when a result was stored, false when the run failed.
    void run(std::function<void(bool)> done = {});
    void setQuery(std::string text);
    void selectTable(std::optional<int> index);
    void toggleSeverityFilter(Severity severity);
    // Shows only the findings of this kind, or all kinds again when it is the kind shown.
    void toggleKindFilter(FindingKind kind);

private:
    void notify();
    // Stores the outcome of a table read for a slot: the Table, or the failure's sentence.
    void storeLoadOutcome(const std::string& slotId, Outcome<Table>& outcome);

    Dispatcher& dispatcher_;
    const ToolDescriptor& descriptor_;
    TableReader readTable_;
    TableMap tables_;
    ValueMap values_;
    std::shared_ptr<const ResultRecord> result_;
    std::optional<std::string> error_;
    std::optional<std::string> errorSlot_;
    bool busy_ = false;
    std::optional<Severity> severityFilter_;
    std::optional<FindingKind> kindFilter_;
    int tableIndex_ = 0;
    std::string query_;

    ObserverList<> observers_;
    // Outcomes that arrive after the controller is gone are dropped.
    std::shared_ptr<ReviewController*> self_;
};

}  // namespace tallyvane
