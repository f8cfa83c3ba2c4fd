#include "core/qt/review_controller_adapter.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QPointer>
#include <algorithm>
#include <array>
#include <string>

#include "core/columns.h"
#include "import/read_table_file.h"

namespace tallyvane {
namespace {

ReviewControllerAdapter* qmlInstance = nullptr;

[[nodiscard]] QString text(const std::string& value) { return QString::fromStdString(value); }
[[nodiscard]] QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

[[nodiscard]] QString kindName(OptionKind kind) {
    switch (kind) {
        case OptionKind::column: return QStringLiteral("column");
        case OptionKind::number: return QStringLiteral("number");
        case OptionKind::choice: return QStringLiteral("choice");
    }
    return {};
}

[[nodiscard]] QStringList textList(const std::vector<std::string>& values) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values) list.append(text(value));
    return list;
}

[[nodiscard]] QVariantMap toolMap(const ToolDescriptor& tool) {
    return {{QStringLiteral("id"), text(tool.id)},
            {QStringLiteral("title"), text(tool.title)},
            {QStringLiteral("tagline"), text(tool.tagline)},
            {QStringLiteral("description"), text(tool.description)},
            {QStringLiteral("actionLabel"), text(tool.actionLabel)},
            {QStringLiteral("resultsLabel"), text(tool.resultsLabel)},
            {QStringLiteral("icon"), text(tool.icon)}};
}

[[nodiscard]] QVariantList inputList(const ToolDescriptor& tool, const TableMap& tables) {
    QVariantList inputs;
    for (const InputSlot& slot : tool.inputs) {
        const auto found = tables.find(slot.id);
        const bool loaded = found != tables.end();
        inputs.append(QVariantMap{
            {QStringLiteral("id"), text(slot.id)},
            {QStringLiteral("label"), text(slot.label)},
            {QStringLiteral("hint"), text(slot.hint)},
            {QStringLiteral("loaded"), loaded},
            {QStringLiteral("fileName"), loaded ? text(found->second.sourceName()) : QString()},
            {QStringLiteral("sheetName"), loaded ? text(found->second.sheetName().value_or(std::string())) : QString()},
            {QStringLiteral("rowCount"), loaded ? static_cast<qlonglong>(found->second.rowCount()) : 0LL},
        });
    }
    return inputs;
}

[[nodiscard]] QVariantMap entry(const std::string& key, const std::string& shown) {
    return {{QStringLiteral("key"), text(key)}, {QStringLiteral("text"), text(shown)}};
}

[[nodiscard]] QVariantList fieldList(const ToolDescriptor& tool, const TableMap& tables, const ValueMap& values) {
    QVariantList fields;
    for (const FieldDescriptor& field : tool.fields) {
        const std::string present = optionValue(values, field.id);
        QVariantList entries;
        int chosenIndex = -1;
        if (field.kind == OptionKind::column) {
            const ColumnEntries columns = columnEntries(field, tables, values);
            for (const ColumnEntry& column : columns.entries) entries.append(entry(column.key, column.text));
            if (columns.chosen) chosenIndex = static_cast<int>(*columns.chosen);
        } else if (field.kind == OptionKind::choice) {
            for (const std::string& option : field.options) entries.append(entry(option, option));
            const auto chosen = std::find(field.options.begin(), field.options.end(), present);
            if (chosen != field.options.end()) {
                chosenIndex = static_cast<int>(chosen - field.options.begin());
            } else if (!field.options.empty()) {
                chosenIndex = 0;
            }
        }
        fields.append(QVariantMap{
            {QStringLiteral("id"), text(field.id)},
            {QStringLiteral("label"), text(field.label)},
            {QStringLiteral("kind"), kindName(field.kind)},
            {QStringLiteral("input"), text(field.input)},
            {QStringLiteral("optional"), field.optional},
            {QStringLiteral("defaultValue"), text(field.defaultValue)},
            {QStringLiteral("value"), text(present)},
            {QStringLiteral("visible"), field.kind != OptionKind::column || tables.contains(field.input)},
            {QStringLiteral("entries"), entries},
            {QStringLiteral("chosenIndex"), chosenIndex},
        });
    }
    return fields;
}

[[nodiscard]] QVariantMap valueMap(const ValueMap& values) {
    QVariantMap map;
    for (const auto& [id, value] : values) map.insert(text(id), text(value));
    return map;
}

[[nodiscard]] QVariantList metricList(const ResultRecord* result) {
    QVariantList metrics;
    if (!result) return metrics;
    for (const Metric& metric : result->metrics) {
        metrics.append(QVariantMap{{QStringLiteral("label"), text(metric.label)},
                                   {QStringLiteral("value"), text(metric.value)},
                                   {QStringLiteral("tone"), text(toneName(metric.tone))}});
    }
    return metrics;
}

[[nodiscard]] QVariantList severityCountList(const ResultRecord* result) {
    QVariantList counts;
    if (!result) return counts;
    constexpr std::array ranks = {Severity::high, Severity::medium, Severity::low, Severity::info};
    for (const Severity severity : ranks) {
        const auto count = std::count_if(result->findings.begin(), result->findings.end(),
                                         [severity](const Finding& finding) { return finding.severity == severity; });
        if (count == 0) continue;
        counts.append(QVariantMap{{QStringLiteral("severity"), text(severityName(severity))},
                                  {QStringLiteral("count"), static_cast<qlonglong>(count)}});
    }
    return counts;
}

[[nodiscard]] QVariantList resultTableList(const ResultRecord* result) {
    QVariantList tables;
    if (!result) return tables;
    for (const ResultTable& table : result->tables) {
        tables.append(QVariantMap{{QStringLiteral("title"), text(table.title)},
                                  {QStringLiteral("columns"), textList(table.columns)},
                                  {QStringLiteral("rowCount"), static_cast<qlonglong>(table.rows.size())}});
    }
    return tables;
}

// Stores a new value; true when it differs from the old one.
template <class T>
bool update(T& member, T value) {
    if (member == value) return false;
    member = std::move(value);
    return true;
}

}  // namespace

ReviewControllerAdapter::ReviewControllerAdapter(ReviewController& controller, QObject* parent)
    : QObject(parent), controller_(controller), tool_(toolMap(controller.descriptor())) {
    observerId_ = controller_.addObserver([this] { refresh(); });
    refresh();
}

ReviewControllerAdapter::~ReviewControllerAdapter() {
    controller_.removeObserver(observerId_);
    if (qmlInstance == this) qmlInstance = nullptr;
}

void ReviewControllerAdapter::setQmlInstance(ReviewControllerAdapter* adapter) { qmlInstance = adapter; }

ReviewControllerAdapter* ReviewControllerAdapter::create(QQmlEngine*, QJSEngine*) {
    if (!qmlInstance) qFatal("QML asked for Review before the program created it");
    // The program owns the adapter; the engine must never delete it.
    QJSEngine::setObjectOwnership(qmlInstance, QJSEngine::CppOwnership);
    return qmlInstance;
}

void ReviewControllerAdapter::refresh() {
    // Every property is brought up to date before any signal goes out, so a handler that
    // reads several properties sees one consistent state.
    const bool busyChange = update(busy_, controller_.busy());
    const bool errorChange = update(error_, controller_.error() ? text(*controller_.error()) : QString());
    const bool loadedChange = update(allInputsLoaded_, controller_.allInputsLoaded());
    const bool inputsChange = update(inputs_, inputList(controller_.descriptor(), controller_.tables()));
    const bool fieldsChange =
        update(fields_, fieldList(controller_.descriptor(), controller_.tables(), controller_.values()));
    const bool valuesChange = update(values_, valueMap(controller_.values()));

    const bool resultChange = controller_.result() != result_;
    if (resultChange) {
        result_ = controller_.result();
        metrics_ = metricList(result_.get());
        summary_ = result_ ? text(result_->summary) : QString();
        severityCounts_ = severityCountList(result_.get());
        resultTables_ = resultTableList(result_.get());
    }
    const auto filter = controller_.severityFilter();
    const bool filterChange = update(severityFilter_, filter ? text(severityName(*filter)) : QString());
    const bool tableIndexChange = update(tableIndex_, controller_.tableIndex());
    const bool queryChange = update(query_, text(controller_.query()));

    const QVariantList oldFindings = findings_;
    const int oldFindingCount = visibleFindingCount_;
    if (resultChange || filterChange) refreshFindings();
    const bool findingsChange = findings_ != oldFindings || visibleFindingCount_ != oldFindingCount;

    const QVariantList oldRows = matchingRows_;
    const int oldRowCount = matchingRowCount_;
    const int oldShownTable = shownTableIndex_;
    if (resultChange || tableIndexChange || queryChange) refreshRows();
    const bool rowsChange =
        matchingRows_ != oldRows || matchingRowCount_ != oldRowCount || shownTableIndex_ != oldShownTable;

    if (busyChange) emit busyChanged();
    if (errorChange) emit errorChanged();
    if (loadedChange) emit allInputsLoadedChanged();
    if (inputsChange) emit inputsChanged();
    if (fieldsChange) emit fieldsChanged();
    if (valuesChange) emit valuesChanged();
    if (resultChange) emit resultChanged();
    if (filterChange) emit severityFilterChanged();
    if (findingsChange) emit findingsChanged();
    if (tableIndexChange) emit tableIndexChanged();
    if (queryChange) emit queryChanged();
    if (rowsChange) emit rowsChanged();
}

void ReviewControllerAdapter::refreshFindings() {
    const std::vector<Finding> visible = controller_.visibleFindings();
    findings_.clear();
    const auto shown = std::min<std::size_t>(visible.size(), kShownFindingLimit);
    for (std::size_t i = 0; i < shown; ++i) {
        findings_.append(QVariantMap{{QStringLiteral("severity"), text(severityName(visible[i].severity))},
                                     {QStringLiteral("title"), text(visible[i].title)},
                                     {QStringLiteral("detail"), text(visible[i].detail)}});
    }
    visibleFindingCount_ = static_cast<int>(visible.size());
}

void ReviewControllerAdapter::refreshRows() {
    matchingRows_.clear();
    matchingRowCount_ = 0;
    shownTableIndex_ = -1;
    const std::optional<std::size_t> tablePosition = controller_.shownTableIndex();
    if (!tablePosition) return;

    shownTableIndex_ = static_cast<int>(*tablePosition);
    const ResultTable& table = controller_.result()->tables[*tablePosition];
    const std::vector<std::size_t> positions = controller_.matchingRows();
    matchingRowCount_ = static_cast<int>(positions.size());
    const auto shown = std::min<std::size_t>(positions.size(), kShownRowLimit);
    for (std::size_t i = 0; i < shown; ++i) {
        const std::size_t position = positions[i];
        const bool hasSeverity = position < table.rowSeverities.size() && table.rowSeverities[position];
        matchingRows_.append(QVariantMap{
            {QStringLiteral("position"), static_cast<qlonglong>(position)},
            {QStringLiteral("cells"), textList(table.rows[position])},
            {QStringLiteral("severity"), hasSeverity ? text(severityName(*table.rowSeverities[position])) : QString()},
        });
    }
}

void ReviewControllerAdapter::loadFileFromUrl(const QString& slotId, const QUrl& url) {
    if (!url.isLocalFile()) return;
    QFile file(url.toLocalFile());
    const QFileInfo info(file);
    // The reported size is checked before anything is read, so an oversized file never
    // reaches memory. A size that cannot be learned does not stop the read.
    if (info.isFile() && info.size() > static_cast<qint64>(kPickedFileSizeLimit)) {
        emit transientMessage(text(fileTooLargeSentence(kPickedFileSizeLimit)));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) return;
    // One byte past the limit is enough for the importer to refuse a file that grew or
    // whose size was unknown.
    const QByteArray bytes = file.read(static_cast<qint64>(kPickedFileSizeLimit) + 1);
    if (file.error() != QFileDevice::NoError) return;

    QPointer<ReviewControllerAdapter> self(this);
    controller_.loadFile(slotId.toStdString(), bytes.toStdString(), info.fileName().toStdString(), [self, slotId] {
        if (self) emit self->fileLoadFinished(slotId);
    });
}

void ReviewControllerAdapter::loadSamples() { controller_.loadSamples(); }

void ReviewControllerAdapter::startOver() { controller_.startOver(); }

void ReviewControllerAdapter::setValue(const QString& fieldId, const QString& value) {
    controller_.setValue(fieldId.toStdString(), value.toStdString());
}

void ReviewControllerAdapter::run() {
    QPointer<ReviewControllerAdapter> self(this);
    controller_.run([self](bool succeeded) {
        if (self) emit self->runFinished(succeeded);
    });
}

void ReviewControllerAdapter::setQuery(const QString& value) { controller_.setQuery(value.toStdString()); }

void ReviewControllerAdapter::selectTable(int index) {
    controller_.selectTable(index < 0 ? std::nullopt : std::optional<int>(index));
}

void ReviewControllerAdapter::toggleSeverityFilter(const QString& severity) {
    if (const auto parsed = severityFromName(severity.toStdString())) controller_.toggleSeverityFilter(*parsed);
}

QStringList ReviewControllerAdapter::headerKeys(const QString& slotId) const {
    return textList(controller_.headerKeys(slotId.toStdString()));
}

}  // namespace tallyvane
