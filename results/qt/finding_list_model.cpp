/*
 * Holds a result with the positions of its shown findings and reads a finding's fields only when a
 * view asks for them. A show call cuts the positions to the limit and hands them to the base
 * class, which updates the rows and calls back to store a new result.
 */
#include "results/qt/finding_list_model.h"

#include <vector>

#include "results/results_view_texts.h"
#include "shell/qt/base/qml_enums.h"
#include "shell/qt/base/qml_templated_text.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {

FindingListModel::FindingListModel(QObject* parent) : CappedListModel(&findingCountLine, parent) {}

void FindingListModel::show(std::shared_ptr<const ResultRecord> result, std::vector<std::size_t> visible) {
    if (!result) visible.clear();
    // Counted before the cut: 301 passing findings give a total of 301 but 300 rows.
    const std::size_t total = visible.size();
    if (visible.size() > kShownFindingLimit) visible.resize(kShownFindingLimit);
    // Compared before result_ is replaced, and by pointer: an equal result in another object
    // counts as a new source.
    const bool sameResult = result == result_;
    showPositions(sameResult, std::move(visible), total, [&] { result_ = std::move(result); });
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    // A null result leaves no rows, so result_ is set whenever an index passes the check.
    const Finding& finding = result_->findings[positionAt(index)];
    switch (role) {
        case SeverityRole: return static_cast<int>(toQml(finding.severity));
        case TitleRole: return toQString(finding.title);
        case DetailRole: return toQString(finding.detail);
        case LabelRole: return toQString(finding.label);
        case ChangeRole: return toQml(finding.change);
        default: return {};
    }
}

QHash<int, QByteArray> FindingListModel::roleNames() const {
    return {{SeverityRole, "severity"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {LabelRole, "label"},
            {ChangeRole, "change"}};
}

}  // namespace tallyvane
