// The Review controller as QML sees it: its state as properties and list models, its
// operations as methods, plus the two halves of the screens' work that touch files (the
// pick action's read and the saves). QML reaches the one adapter of the program as the
// singleton `Review` of the Tallyvane module.
//
// The adapter keeps only what it needs to announce changes: whenever the controller
// notifies, it brings every property and model up to date and then announces what
// changed. Models move to their new content in place (rows changed, removed or inserted)
// wherever the data allow, so views keep their place.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <string>
#include <vector>

#include "core/qt/field_list_model.h"
#include "core/qt/input_list_model.h"
#include "core/review_controller.h"
#include "import/qt/pick_action.h"
#include "results/qt/finding_list_model.h"
#include "results/qt/metric_list_model.h"
#include "results/qt/result_row_model.h"
#include "results/qt/save_request.h"
#include "results/qt/severity_chip_model.h"
#include "shell/qt/program_singleton.h"

namespace tallyvane {

class ReviewControllerAdapter : public QObject, public ProgramSingleton<ReviewControllerAdapter> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Review)
    QML_SINGLETON

    // The tool's own texts: id, title, tagline, description, actionLabel, resultsLabel, icon.
    Q_PROPERTY(QVariantMap tool READ tool CONSTANT)

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The message for the error box, shown as it stands; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool allInputsLoaded READ allInputsLoaded NOTIFY allInputsLoadedChanged)
    // The file cards and the option editors, in descriptor order.
    Q_PROPERTY(tallyvane::InputListModel* inputs READ inputs CONSTANT)
    Q_PROPERTY(tallyvane::FieldListModel* fields READ fields CONSTANT)

    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    // The summary sentence as a text for I18n.tr: { key, values }; empty without a result.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY resultChanged)
    Q_PROPERTY(tallyvane::MetricListModel* metrics READ metrics CONSTANT)
    Q_PROPERTY(tallyvane::SeverityChipModel* severityChips READ severityChips CONSTANT)
    Q_PROPERTY(tallyvane::FindingListModel* findings READ findings CONSTANT)
    // The severity that filters the findings: a Severity value, Severity.None for none.
    Q_PROPERTY(int severityFilter READ severityFilter NOTIFY severityFilterChanged)

    // The table chooser's entries, "Changes (7)", one per result table (shown as they stand).
    Q_PROPERTY(QStringList tableChoices READ tableChoices NOTIFY resultChanged)
    Q_PROPERTY(int tableIndex READ tableIndex NOTIFY tableIndexChanged)
    // The position of the shown result table (tableIndex clamped); -1 when there is none.
    Q_PROPERTY(int shownTableIndex READ shownTableIndex NOTIFY shownTableIndexChanged)
    // The search text as typed.
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    // The shown table's matching rows, its title and its column headings.
    Q_PROPERTY(tallyvane::ResultRowModel* rows READ rows CONSTANT)

public:
    // How long the message bar shows a text.
    static constexpr int kMessageDuration = 4000;

    // `readFile` reads a picked file's bytes on a worker; tests may watch it.
    ReviewControllerAdapter(ReviewController& controller, Dispatcher& dispatcher,
                            FileBytesReader readFile = &readFileBytes, QObject* parent = nullptr);
    ~ReviewControllerAdapter() override;

    [[nodiscard]] QVariantMap tool() const { return tool_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] bool allInputsLoaded() const { return allInputsLoaded_; }
    [[nodiscard]] InputListModel* inputs() const { return inputs_; }
    [[nodiscard]] FieldListModel* fields() const { return fields_; }
    [[nodiscard]] bool hasResult() const { return result_ != nullptr; }
    [[nodiscard]] QVariantMap summary() const { return summary_; }
    [[nodiscard]] MetricListModel* metrics() const { return metrics_; }
    [[nodiscard]] SeverityChipModel* severityChips() const { return severityChips_; }
    [[nodiscard]] FindingListModel* findings() const { return findings_; }
    [[nodiscard]] int severityFilter() const { return severityFilter_; }
    [[nodiscard]] QStringList tableChoices() const { return tableChoices_; }
    [[nodiscard]] int tableIndex() const { return tableIndex_; }
    [[nodiscard]] int shownTableIndex() const { return shownTableIndex_; }
    [[nodiscard]] QString query() const { return query_; }
    [[nodiscard]] ResultRowModel* rows() const { return rows_; }

    // The local paths of every file picked and handed to the controller during this run, in
    // order, each once: the inputs that a save must never replace.
    [[nodiscard]] const std::vector<std::string>& pickedPaths() const { return pickedPaths_; }

    // The pick action after the dialog: reads the chosen file on a worker and hands its
    // bytes and name to the controller's loadFile for the slot. A file over 20 MiB is refused
    // by its reported size without being read ("The file is larger than 20 MB."); a file that
    // cannot be read gives "Could not read " + name + ": " + reason. Both go to the message
    // bar and leave the slot as it was. fileLoadFinished follows a load that reached the
    // controller.
    Q_INVOKABLE void pickFile(const QString& slotId, const QUrl& url);
    Q_INVOKABLE void loadSamples();
    Q_INVOKABLE void startOver();
    Q_INVOKABLE void setValue(const QString& fieldId, const QString& text);
    // Emits runFinished when the run's outcome was stored.
    Q_INVOKABLE void run();
    Q_INVOKABLE void setQuery(const QString& text);
    // A negative index selects the first table.
    Q_INVOKABLE void selectTable(int index);
    // Takes a Severity value; Severity.None and unknown values are ignored.
    Q_INVOKABLE void toggleSeverityFilter(int severity);
    [[nodiscard]] Q_INVOKABLE QStringList headerKeys(const QString& slotId) const;

    // The saves of "Printable report" and "Export CSV", made when the button is pressed:
    // null when there is nothing to save (no result; no shown table). The caller opens the
    // save-file dialog with the request's settings and passes the chosen file to its
    // write(); the outcome reaches the message bar through transientMessage. QML owns a
    // request it receives; a C++ caller owns it.
    [[nodiscard]] Q_INVOKABLE tallyvane::SaveRequest* prepareReportSave();
    [[nodiscard]] Q_INVOKABLE tallyvane::SaveRequest* prepareCsvSave();

signals:
    void busyChanged();
    void errorChanged();
    void allInputsLoadedChanged();
    void resultChanged();
    void severityFilterChanged();
    void tableIndexChanged();
    void shownTableIndexChanged();
    void queryChanged();

    // A text for the message bar, shown as it stands for `durationMs` (kMessageDuration).
    void transientMessage(const QString& text, int durationMs);
    // A file load for the slot has ended, with a table or with an error.
    void fileLoadFinished(const QString& slotId);
    void runFinished(bool succeeded);

private:
    void refresh();
    void showMessage(const QString& text);
    void rememberPickedPath(const std::string& path);
    [[nodiscard]] SaveRequest* makeSaveRequest(std::string fileName, std::string confirmation,
                                               SaveRequest::ContentBuilder content);

    ReviewController& controller_;
    Dispatcher& dispatcher_;
    FileBytesReader readFile_;
    ReviewController::ObserverId observerId_;

    const QVariantMap tool_;
    bool busy_ = false;
    QString error_;
    bool allInputsLoaded_ = false;
    InputListModel* inputs_;
    FieldListModel* fields_;
    std::shared_ptr<const ResultRecord> result_;
    QVariantMap summary_;
    MetricListModel* metrics_;
    SeverityChipModel* severityChips_;
    FindingListModel* findings_;
    int severityFilter_;
    QStringList tableChoices_;
    int tableIndex_ = 0;
    int shownTableIndex_ = -1;
    QString query_;
    ResultRowModel* rows_;
    std::vector<std::string> pickedPaths_;
};

}  // namespace tallyvane
