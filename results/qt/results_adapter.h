// The results view's face of the Review controller: the result, the selection of the view
// (severity filter, shown table, search text) and the two saves. QML reaches the one face
// of the program as the singleton `Results` of the Tallyvane module.
//
// Whenever the controller notifies, the face brings every property and model up to date and
// then announces what changed. Models move to their new content in place (rows changed,
// removed or inserted) wherever the data allow, so views keep their place.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <string>

#include "core/review_controller.h"
#include "import/qt/pick_action.h"
#include "results/qt/finding_list_model.h"
#include "results/qt/metric_list_model.h"
#include "results/qt/result_row_model.h"
#include "results/qt/save_request.h"
#include "results/qt/severity_chip_model.h"
#include "shell/observable.h"
#include "shell/qt/base/program_singleton.h"

namespace tallyvane {

class ResultsAdapter : public QObject, public ProgramSingleton<ResultsAdapter> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Results)
    QML_SINGLETON

    // The tool's icon, shown by the empty state.
    Q_PROPERTY(QString toolIcon READ toolIcon CONSTANT)

    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    // The summary sentence as a text for I18n.tr: { key, values }; empty without a result.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY resultChanged)
    Q_PROPERTY(tallyvane::MetricListModel* metrics READ metrics CONSTANT)
    Q_PROPERTY(tallyvane::SeverityChipModel* severityChips READ severityChips CONSTANT)
    Q_PROPERTY(tallyvane::FindingListModel* findings READ findings CONSTANT)
    // The severity that filters the findings: a Severity value, Severity.None for none.
    Q_PROPERTY(int severityFilter READ severityFilter NOTIFY severityFilterChanged)
    // The choice by kind beside the severity chips: one entry per kind that the result's
    // findings have, in a fixed order, each { kind, label, count, selected }: the kind's number
    // (for toggleKindFilter), its English name for I18n.tr ("Pay change"), how many findings of
    // all are of that kind, and whether it filters the findings now.
    Q_PROPERTY(QVariantList kindChoices READ kindChoices NOTIFY kindChoicesChanged)
    // What the check left out or could not read, shown beside the summary: each
    // { key, values, slot }, a sentence for I18n.tr and the input slot it concerns ("" for none).
    Q_PROPERTY(QVariantList notices READ notices NOTIFY resultChanged)

    // The table chooser's entries, "Changes (7)", one per result table, as texts for I18n.tr
    // ({ key, values }) whose value `table` is the table's title, itself to be translated.
    Q_PROPERTY(QVariantList tableChoices READ tableChoices NOTIFY resultChanged)
    Q_PROPERTY(int tableIndex READ tableIndex NOTIFY tableIndexChanged)
    // The position of the shown result table (tableIndex clamped); -1 when there is none.
    Q_PROPERTY(int shownTableIndex READ shownTableIndex NOTIFY shownTableIndexChanged)
    // The search text as typed.
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    // The shown table's matching rows, its title and its column headings.
    Q_PROPERTY(tallyvane::ResultRowModel* rows READ rows CONSTANT)

public:
    // Saves never replace the files in `picked`; `dispatcher` runs them. Both must outlive the face.
    ResultsAdapter(ReviewController& controller, Dispatcher& dispatcher, const PickedFiles& picked,
                   QObject* parent = nullptr);
    ~ResultsAdapter() override;

    // How the table's cells are shown in the language in use (ResultRowModel::ShownCell); the
    // row search matches the cells as shown. Without it they are shown as they stand.
    void setShownCell(ResultRowModel::ShownCell shownCell);

    [[nodiscard]] QString toolIcon() const { return toolIcon_; }
    [[nodiscard]] bool hasResult() const { return result_ != nullptr; }
    [[nodiscard]] QVariantMap summary() const { return summary_; }
    [[nodiscard]] MetricListModel* metrics() const { return metrics_; }
    [[nodiscard]] SeverityChipModel* severityChips() const { return severityChips_; }
    [[nodiscard]] FindingListModel* findings() const { return findings_; }
    [[nodiscard]] int severityFilter() const { return severityFilter_; }
    [[nodiscard]] QVariantList kindChoices() const { return kindChoices_; }
    [[nodiscard]] QVariantList notices() const { return notices_; }
    [[nodiscard]] QVariantList tableChoices() const { return tableChoices_; }
    [[nodiscard]] int tableIndex() const { return tableIndex_; }
    [[nodiscard]] int shownTableIndex() const { return shownTableIndex_; }
    [[nodiscard]] QString query() const { return query_; }
    [[nodiscard]] ResultRowModel* rows() const { return rows_; }

    Q_INVOKABLE void setQuery(const QString& text);
    // A negative index selects the first table.
    Q_INVOKABLE void selectTable(int index);
    // Takes a Severity value; Severity.None and unknown values are ignored.
    Q_INVOKABLE void toggleSeverityFilter(int severity);
    // Takes the `kind` of a kind choice; unknown values are ignored.
    Q_INVOKABLE void toggleKindFilter(int kind);

    // The saves of "Printable report" and "Export CSV" (the core's save requests), made when
    // the button is pressed: null when there is nothing to save (no result; no shown table).
    // The caller opens the save-file dialog with the request's settings and passes the chosen
    // file to its write(); the outcome reaches the message bar through transientMessage. QML
    // owns a request it receives; a C++ caller owns it.
    [[nodiscard]] Q_INVOKABLE tallyvane::SaveRequest* prepareReportSave();
    [[nodiscard]] Q_INVOKABLE tallyvane::SaveRequest* prepareCsvSave();

signals:
    void resultChanged();
    void severityFilterChanged();
    void kindChoicesChanged();
    void tableIndexChanged();
    void shownTableIndexChanged();
    void queryChanged();

    // A text for the message bar, shown as it stands for `durationMs` (kMessageDuration).
    void transientMessage(const QString& text, int durationMs);

private:
    void refresh();
    [[nodiscard]] SaveRequest* makeSaveRequest(OutputToSave output);

    ReviewController& controller_;
    Dispatcher& dispatcher_;
    const PickedFiles& picked_;
    ReviewController::ObserverId observerId_;
    Observable<std::string>::SubscriptionId languageSubscription_;

    const QString toolIcon_;
    std::shared_ptr<const ResultRecord> result_;
    QVariantMap summary_;
    MetricListModel* metrics_;
    SeverityChipModel* severityChips_;
    FindingListModel* findings_;
    int severityFilter_;
    std::optional<FindingKind> kindFilter_;
    QVariantList kindChoices_;
    QVariantList notices_;
    QVariantList tableChoices_;
    int tableIndex_ = 0;
    int shownTableIndex_ = -1;
    QString query_;
    // The language the rows were searched in: the cells read differently in another.
    std::string language_;
    ResultRowModel* rows_;
};

}  // namespace tallyvane
