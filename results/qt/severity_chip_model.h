// The severity chips of the findings: one row per severity, in rank order, that at least
// one finding of the result has. Counts are over all findings, whatever the filter.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/result.h"
#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

// Roles: severity (a Severity value), count (findings of that severity), selected (the
// filter is this severity), label ("High 3", shown as it stands).
class SeverityChipModel : public tallyvane::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Results.severityChips")

public:
    enum Role { SeverityRole = Qt::UserRole + 1, CountRole, SelectedRole, LabelRole };

    explicit SeverityChipModel(QObject* parent = nullptr);

    // The chips of these findings with this filter; a change of filter alone changes only
    // the `selected` of the chips concerned.
    void show(const std::vector<Finding>& findings, std::optional<Severity> filter);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Chip {
        Severity severity = Severity::info;
        std::size_t count = 0;
        bool selected = false;
        friend bool operator==(const Chip&, const Chip&) = default;
    };
    std::vector<Chip> chips_;
};

}  // namespace tallyvane
