// The Review controller as QML sees it: its state as properties, its operations as methods.
//
// The adapter holds no state of its own beyond a converted copy of what it shows: whenever
// the controller notifies, it converts the controller's state and announces the properties
// whose values changed. QML reaches the one adapter of the program as the singleton
// `Review` of the Tallyvane module.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "core/review_controller.h"

class QQmlEngine;
class QJSEngine;

namespace tallyvane {

class ReviewControllerAdapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Review)
    QML_SINGLETON

    // The tool's own texts: id, title, tagline, description, actionLabel, resultsLabel, icon.
    Q_PROPERTY(QVariantMap tool READ tool CONSTANT)

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The message for the error box; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool allInputsLoaded READ allInputsLoaded NOTIFY allInputsLoadedChanged)
    // One map per input slot, in descriptor order: id, label, hint, loaded, fileName,
    // sheetName (empty when none), rowCount (data rows).
    Q_PROPERTY(QVariantList inputs READ inputs NOTIFY inputsChanged)
    // One map per option field, in descriptor order: id, label, kind ("column", "number",
    // "choice"), input, optional, defaultValue, value, visible, entries (a list of {key, text}:
    // the column editor's entries, or the choice's options) and chosenIndex (-1 for none).
    Q_PROPERTY(QVariantList fields READ fields NOTIFY fieldsChanged)
    // Field id -> present value.
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)

    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    // {label, value, tone} per metric, in the result's order.
    Q_PROPERTY(QVariantList metrics READ metrics NOTIFY resultChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY resultChanged)
    // {severity, count} for each severity that at least one finding has, in rank order;
    // counted over all findings, whatever the filter.
    Q_PROPERTY(QVariantList severityCounts READ severityCounts NOTIFY resultChanged)
    // {title, columns, rowCount} per result table.
    Q_PROPERTY(QVariantList resultTables READ resultTables NOTIFY resultChanged)

    // The severity that filters the findings ("high", ...); empty when none.
    Q_PROPERTY(QString severityFilter READ severityFilter NOTIFY severityFilterChanged)
    // The first kShownFindingLimit visible findings as {severity, title, detail}.
    Q_PROPERTY(QVariantList findings READ findings NOTIFY findingsChanged)
    Q_PROPERTY(int visibleFindingCount READ visibleFindingCount NOTIFY findingsChanged)

    Q_PROPERTY(int tableIndex READ tableIndex NOTIFY tableIndexChanged)
    // The position of the shown result table (tableIndex clamped); -1 when there is none.
    Q_PROPERTY(int shownTableIndex READ shownTableIndex NOTIFY rowsChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    // The first kShownRowLimit rows of the shown table that match the query, as
    // {position, cells, severity} (severity empty when the row has none).
    Q_PROPERTY(QVariantList matchingRows READ matchingRows NOTIFY rowsChanged)
    Q_PROPERTY(int matchingRowCount READ matchingRowCount NOTIFY rowsChanged)

public:
    // The results view builds at most this many finding cards and table rows.
    static constexpr int kShownFindingLimit = 300;
    static constexpr int kShownRowLimit = 200;

    explicit ReviewControllerAdapter(ReviewController& controller, QObject* parent = nullptr);
    ~ReviewControllerAdapter() override;

    // The adapter that QML gets as `Review`; the program sets it before it loads any QML
    // and keeps it alive as long as QML runs.
    static void setQmlInstance(ReviewControllerAdapter* adapter);
    static ReviewControllerAdapter* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QVariantMap tool() const { return tool_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] bool allInputsLoaded() const { return allInputsLoaded_; }
    [[nodiscard]] QVariantList inputs() const { return inputs_; }
    [[nodiscard]] QVariantList fields() const { return fields_; }
    [[nodiscard]] QVariantMap values() const { return values_; }
    [[nodiscard]] bool hasResult() const { return result_ != nullptr; }
    [[nodiscard]] QVariantList metrics() const { return metrics_; }
    [[nodiscard]] QString summary() const { return summary_; }
    [[nodiscard]] QVariantList severityCounts() const { return severityCounts_; }
    [[nodiscard]] QVariantList resultTables() const { return resultTables_; }
    [[nodiscard]] QString severityFilter() const { return severityFilter_; }
    [[nodiscard]] QVariantList findings() const { return findings_; }
    [[nodiscard]] int visibleFindingCount() const { return visibleFindingCount_; }
    [[nodiscard]] int tableIndex() const { return tableIndex_; }
    [[nodiscard]] int shownTableIndex() const { return shownTableIndex_; }
    [[nodiscard]] QString query() const { return query_; }
    [[nodiscard]] QVariantList matchingRows() const { return matchingRows_; }
    [[nodiscard]] int matchingRowCount() const { return matchingRowCount_; }

    // The pick action's second half: refuses a file over 20 MiB by its size without reading
    // it (transientMessage carries the sentence), else reads it and hands it to the
    // controller. A file that cannot be opened changes nothing and shows nothing.
    Q_INVOKABLE void loadFileFromUrl(const QString& slotId, const QUrl& url);
    Q_INVOKABLE void loadSamples();
    Q_INVOKABLE void startOver();
    Q_INVOKABLE void setValue(const QString& fieldId, const QString& text);
    // Emits runFinished when the run's outcome was stored.
    Q_INVOKABLE void run();
    Q_INVOKABLE void setQuery(const QString& text);
    // A negative index selects the first table.
    Q_INVOKABLE void selectTable(int index);
    // Takes a severity name ("high", "medium", "low", "info"); other names are ignored.
    Q_INVOKABLE void toggleSeverityFilter(const QString& severity);
    [[nodiscard]] Q_INVOKABLE QStringList headerKeys(const QString& slotId) const;

signals:
    void busyChanged();
    void errorChanged();
    void allInputsLoadedChanged();
    void inputsChanged();
    void fieldsChanged();
    void valuesChanged();
    void resultChanged();
    void severityFilterChanged();
    void findingsChanged();
    void tableIndexChanged();
    void queryChanged();
    void rowsChanged();

    // A short message for the transient message bar, shown as it stands.
    void transientMessage(const QString& text);
    // A file load for the slot has ended, with a table or with an error.
    void fileLoadFinished(const QString& slotId);
    void runFinished(bool succeeded);

private:
    void refresh();
    void refreshFindings();
    void refreshRows();

    ReviewController& controller_;
    ReviewController::ObserverId observerId_;

    QVariantMap tool_;
    bool busy_ = false;
    QString error_;
    bool allInputsLoaded_ = false;
    QVariantList inputs_;
    QVariantList fields_;
    QVariantMap values_;
    std::shared_ptr<const ResultRecord> result_;
    QVariantList metrics_;
    QString summary_;
    QVariantList severityCounts_;
    QVariantList resultTables_;
    QString severityFilter_;
    QVariantList findings_;
    int visibleFindingCount_ = 0;
    int tableIndex_ = 0;
    int shownTableIndex_ = -1;
    QString query_;
    QVariantList matchingRows_;
    int matchingRowCount_ = 0;
};

}  // namespace tallyvane
