/*
 * Mirrors the Review controller's state into properties and models for QML. Calls from QML that
 * change the selection go to the controller and leave the members here alone; the new values come
 * back through refresh(), which runs on a controller notification, a change of language or a new
 * cell conversion. refresh() compares the controller's state with the mirrored members, updates
 * the models whose inputs changed and emits the signals last. The two saves read the controller
 * directly and pack their output into a SaveRequest.
 */
#include "results/qt/results_adapter.h"

#include <QPointer>
#include <utility>
#include <vector>

#include "import/white_space.h"
#include "results/report_html.h"
#include "results/results_view_texts.h"
#include "results/save_request.h"
#include "shell/localisation.h"
#include "shell/qt/base/face_support.h"
#include "shell/qt/base/qml_enums.h"
#include "shell/qt/base/qml_templated_text.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {
namespace {

// The entries stand in the order of the result's tables, so an entry's place is the index that
// selectTable() takes.
[[nodiscard]] QVariantList tableChoiceList(const ResultRecord* result) {
    QVariantList choices;
    if (!result) return choices;
    for (const ResultTable& table : result->tables)
        choices.append(toQml(tableChoiceText(table.title, table.rows.size())));
    return choices;
}

// The kinds that the findings have, in FindingKind order, with their counts over all findings.
[[nodiscard]] QVariantList kindChoiceList(const FindingKindCounts& counts, std::optional<FindingKind> filter) {
    QVariantList choices;
    for (std::size_t at = 0; at < counts.size(); ++at) {
        const auto kind = static_cast<FindingKind>(at);
        // Kinds without findings or without a label are left out, but `at` still supplies the
        // number: counts of 3, 0, 2 give entries for kinds 0 and 2, provided both have labels.
        if (counts[at] == 0 || findingKindLabel(kind).empty()) continue;
        choices.append(QVariantMap{{QStringLiteral("kind"), static_cast<int>(at)},
                                   {QStringLiteral("label"), toQString(findingKindLabel(kind))},
                                   {QStringLiteral("count"), static_cast<qulonglong>(counts[at])},
                                   {QStringLiteral("selected"), filter == kind}});
    }
    return choices;
}

[[nodiscard]] QVariantList noticeList(const ResultRecord* result) {
    QVariantList notices;
    if (!result) return notices;
    for (const Notice& notice : result->notices) {
        QVariantMap shown = toQml(notice.text);
        // The slot joins the map made from the text, so QML gets the sentence and its slot as one
        // object.
        shown.insert(QStringLiteral("slot"), toQString(notice.slot));
        notices.append(shown);
    }
    return notices;
}

}  // namespace

ResultsAdapter::ResultsAdapter(ReviewController& controller, Dispatcher& dispatcher, const PickedFiles& picked,
                               QObject* parent)
    : QObject(parent),
      controller_(controller),
      dispatcher_(dispatcher),
      picked_(picked),
      toolIcon_(toQString(controller.descriptor().icon)),
      metrics_(new MetricListModel(this)),
      severityChips_(new SeverityChipModel(this)),
      findings_(new FindingListModel(this)),
      severityFilter_(QmlSeverity::None),
      rows_(new ResultRowModel(this)) {
    // Both subscriptions capture `this`, so the destructor has to end them. The refresh() after
    // them picks up what the controller already held before this object began to listen.
    observerId_ = controller_.addObserver([this] { refresh(); });
    languageSubscription_ = currentLanguage().subscribe([this](const std::string&) { refresh(); });
    refresh();
}

ResultsAdapter::~ResultsAdapter() {
    currentLanguage().unsubscribe(languageSubscription_);
    controller_.removeObserver(observerId_);
}

// The model gets the new conversion before refresh() runs, because a search in there asks it for
// freshly converted rows.
void ResultsAdapter::setShownCell(ResultRowModel::ShownCell shownCell) {
    rows_->setShownCell(std::move(shownCell));
    // Read as a change of language, so refresh searches the newly shown cells again and tells
    // the views that every cell may read differently.
    language_.clear();
    refresh();
}

void ResultsAdapter::refresh() {
    // Every property is brought up to date before the models move and before any property
    // is announced, so a handler that reads several of them sees one consistent state.
    const bool resultChange = controller_.result() != result_;
    // A result counts as new when it is another record, even if its content is equal. The members
    // built from it are left alone otherwise.
    if (resultChange) {
        result_ = controller_.result();
        summary_ = result_ ? toQml(result_->translatableSummary) : QVariantMap();
        tableChoices_ = tableChoiceList(result_.get());
        notices_ = noticeList(result_.get());
    }
    const std::optional<Severity> filter = controller_.severityFilter();
    // Each updateMirrored() call also stores the new value, so the calls stand on their own:
    // inside an || the second could be skipped and its member left stale.
    const bool severityChange = updateMirrored(severityFilter_, static_cast<int>(toQml(filter)));
    const bool kindChange = updateMirrored(kindFilter_, controller_.kindFilter());
    const bool filterChange = severityChange || kindChange;
    // Comes after kindFilter_ is updated, since the entries carry a selected flag. The severity
    // filter plays no part in them.
    if (resultChange || kindChange) kindChoices_ = kindChoiceList(controller_.findingKindCounts(), kindFilter_);
    const bool tableIndexChange = updateMirrored(tableIndex_, controller_.tableIndex());
    const std::optional<std::size_t> shownTable = controller_.shownTableIndex();
    const bool shownTableChange = updateMirrored(shownTableIndex_, shownTable ? static_cast<int>(*shownTable) : -1);
    const bool queryChange = updateMirrored(query_, toQString(controller_.query()));
    const bool languageChange = updateMirrored(language_, localisation().currentLanguageCode());

    if (resultChange) metrics_->show(result_ ? result_->metrics : std::vector<Metric>{});
    if (resultChange || filterChange) {
        // A named empty list lets the conditional below yield a reference; a temporary there would
        // make it copy the findings.
        static const std::vector<Finding> noFindings;
        severityChips_->show(result_ ? result_->findings : noFindings, filter);
        findings_->show(result_, controller_.visibleFindingPositions());
    }
    // Searching is the one slow query, so it runs only when its inputs changed.
    if (resultChange || tableIndexChange || shownTableChange || queryChange || languageChange) {
        // A blank query takes the matchingRows() overload without cells, so no converted rows are
        // built for it.
        const bool searching = !isBlank(controller_.query());
        // language_ already holds the new code here, so after a change of language shownRows()
        // converts the cells again instead of returning those of the previous one.
        rows_->show(result_, shownTable,
                    searching && shownTable
                        ? controller_.matchingRows(rows_->shownRows(result_, *shownTable, language_))
                        : controller_.matchingRows());
        // Rows that stay in place through show() would keep their old text in the views, so their
        // cells are announced separately, after the rows have settled.
        if (languageChange) rows_->cellsChanged();
    }

    if (resultChange) emit resultChanged();
    if (severityChange) emit severityFilterChanged();
    // Same condition as the rebuilding of kindChoices_ above; the two must stay in step.
    if (resultChange || kindChange) emit kindChoicesChanged();
    if (tableIndexChange) emit tableIndexChanged();
    if (shownTableChange) emit shownTableIndexChanged();
    if (queryChange) emit queryChanged();
}

void ResultsAdapter::setQuery(const QString& value) { controller_.setQuery(value.toStdString()); }

void ResultsAdapter::selectTable(int index) {
    // No index stands for a negative one: -1 becomes nullopt, 2 stays 2.
    controller_.selectTable(index < 0 ? std::nullopt : std::optional<int>(index));
}

void ResultsAdapter::toggleSeverityFilter(int severity) {
    if (const auto parsed = severityFromQml(severity)) controller_.toggleSeverityFilter(*parsed);
}

void ResultsAdapter::toggleKindFilter(int kind) {
    // The range is checked before the cast, so a number from QML that matches no kind never
    // reaches the controller.
    if (kind >= 0 && static_cast<std::size_t>(kind) < kFindingKindCount) {
        controller_.toggleKindFilter(static_cast<FindingKind>(kind));
    }
}

SaveRequest* ResultsAdapter::makeSaveRequest(OutputToSave output) {
    // A save may finish after this object is gone; the guarded pointer then drops the message.
    // Success and failure are both passed on as plain text, so the flag is not used.
    QPointer<ResultsAdapter> self(this);
    auto report = [self](bool, const QString& message) {
        if (self) emit self->transientMessage(message, kMessageDuration);
    };
    // No parent: QML takes ownership of a request it receives and drops it when done.
    return new SaveRequest(dispatcher_, std::move(output), picked_.paths(), std::move(report));
}

SaveRequest* ResultsAdapter::prepareReportSave() {
    if (!controller_.result()) return nullptr;
    // The report's date is that of the button press, not of the write.
    return makeSaveRequest(reportSaveRequest(controller_.result(), controller_.descriptor(), todayLocalDate()));
}

SaveRequest* ResultsAdapter::prepareCsvSave() {
    const std::optional<std::size_t> shown = controller_.shownTableIndex();
    std::optional<OutputToSave> csv;
    // Without a shown table `csv` stays empty, and the caller gets null.
    if (shown) csv = csvSaveRequest(controller_.result(), controller_.descriptor(), *shown);
    return csv ? makeSaveRequest(std::move(*csv)) : nullptr;
}

}  // namespace tallyvane
