// The summary figures of the result, one row per metric in the result's order.
#pragma once

#include <vector>

#include "core/result.h"
#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

// Roles: label (text, to be translated), value (text, shown as it stands), tone (a Tone value).
class MetricListModel : public tallyvane::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Results.metrics")

public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, ToneRole };

    explicit MetricListModel(QObject* parent = nullptr);

    // Shows these metrics; rows that stay equal are left alone.
    void show(std::vector<Metric> metrics);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Metric> metrics_;
};

}  // namespace tallyvane
