/*
 * Filters a result's findings into a capped list of positions, then answers each row by looking
 * its position up in the held result. The base class takes both: it calls back to replace result_
 * only when the result differs, so positions and result stay in step.
 */
#include "results/qt/finding_list_model.h"

#include <vector>

#include "core/qt/qml_enums.h"
#include "core/qt/qml_templated_text.h"
#include "results/results_view_texts.h"
#include "shell/qt/qt_text.h"

namespace tallyvane {

FindingListModel::FindingListModel(QObject* parent) : CappedListModel(&findingCountLine, parent) {}

void FindingListModel::show(std::shared_ptr<const ResultRecord> result, std::optional<Severity> filter) {
    // The positions of the visible findings: those of the filter's severity, or all.
    std::vector<std::size_t> positions;
    std::size_t total = 0;
    if (result) {
        for (std::size_t i = 0; i < result->findings.size(); ++i) {
            if (filter && result->findings[i].severity != *filter) continue;
            // Counting goes on past the cap: with a limit of 300 and 301 passing findings, 300
            // positions are kept and total is 301.
            if (positions.size() < kShownFindingLimit) positions.push_back(i);
            ++total;
        }
    }
    // Compares pointers, not contents, and must come before the lambda below moves result away.
    const bool sameResult = result == result_;
    showPositions(sameResult, std::move(positions), total, [&] { result_ = std::move(result); });
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    // A valid row implies a non-null result_, since without a result there are no positions.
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
