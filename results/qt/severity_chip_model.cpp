/*
 * Turns the findings of a result into the rows a QML view shows as severity chips. show() tallies
 * the findings and hands the new rows to the base class, and the overrides answer the view from
 * what show() last stored in chips_.
 */
#include "results/qt/severity_chip_model.h"

#include <array>

#include "results/results_view_texts.h"
#include "shell/qt/base/qml_enums.h"
#include "shell/qt/base/qml_templated_text.h"

namespace tallyvane {

SeverityChipModel::SeverityChipModel(QObject* parent) : ListModelBase(parent) {}

void SeverityChipModel::show(const std::vector<Finding>& findings, std::optional<Severity> filter) {
    constexpr std::array ranks = {Severity::high, Severity::medium, Severity::low, Severity::info};
    std::array<std::size_t, ranks.size()> counts{};
    // The severity's numeric value is the index here, so the values must run from 0 without gaps;
    // one beyond the four ranks would write past the array.
    for (const Finding& finding : findings) ++counts[static_cast<std::size_t>(finding.severity)];
    std::vector<Chip> chips;
    for (const Severity severity : ranks) {
        const std::size_t count = counts[static_cast<std::size_t>(severity)];
        // Two high findings and one low with the filter on low give {high, 2, false} and {low, 1,
        // true}. An empty filter equals no severity, so no chip is selected then.
        if (count > 0) chips.push_back({severity, count, filter == severity});
    }
    replaceItems(chips_, std::move(chips));
}

int SeverityChipModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(chips_.size());
}

QVariant SeverityChipModel::data(const QModelIndex& index, int role) const {
    // Turns away the root index as well as rows out of range, which keeps the unchecked access to
    // chips_ below in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Chip& chip = chips_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case SeverityRole: return static_cast<int>(toQml(chip.severity));
        case CountRole: return static_cast<qlonglong>(chip.count);
        case SelectedRole: return chip.selected;
        case LabelRole: return toQml(severityChipLabel(chip.severity, chip.count));
        default: return {};
    }
}

QHash<int, QByteArray> SeverityChipModel::roleNames() const {
    return {{SeverityRole, "severity"}, {CountRole, "count"}, {SelectedRole, "selected"}, {LabelRole, "label"}};
}

}  // namespace tallyvane
