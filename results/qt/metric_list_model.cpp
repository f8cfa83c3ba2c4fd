/*
 * Keeps the metrics and serves them to a view row by row, turning a field into a Qt value only
 * when the view asks for its role.
 */
#include "results/qt/metric_list_model.h"

#include "shell/qt/base/qml_enums.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {

MetricListModel::MetricListModel(QObject* parent) : ListModelBase(parent) {}

void MetricListModel::show(std::vector<Metric> metrics) { replaceItems(metrics_, std::move(metrics)); }

int MetricListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(metrics_.size());
}

QVariant MetricListModel::data(const QModelIndex& index, int role) const {
    // An invalid index, one out of range or one from another model ends here with an empty value,
    // so the lookup below stays inside metrics_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Metric& metric = metrics_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case LabelRole: return toQString(metric.label);
        case ValueRole: return toQString(metric.value);
        case ToneRole: return static_cast<int>(toQml(metric.tone));
        default: return {};
    }
}

QHash<int, QByteArray> MetricListModel::roleNames() const {
    return {{LabelRole, "label"}, {ValueRole, "value"}, {ToneRole, "tone"}};
}

}  // namespace tallyvane
