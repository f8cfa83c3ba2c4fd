// The finding cards: the result's findings that pass the severity filter, in the result's
// order, at most the first kShownFindingLimit (300); countLine reads "Showing 300 of 301.
// The printable report lists them all." when more pass.
//
// Rows refer to findings of the shown result by position and are read on demand. A change
// of filter on the same result removes and inserts rows instead of resetting, so a view
// keeps its place; a new result resets.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/result.h"
#include "results/qt/capped_list_model.h"

namespace tallyvane {

// Roles: severity (a Severity value); label (whom it is about, shown as it stands), change
// (what was found, a text for I18n.tr: { key, values }) and detail (the values involved, shown
// as they stand); title (label, ": " and the change in English, as the exports write it).
// totalCount: every finding that passes the filter.
class FindingListModel : public tallyvane::CappedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Results.findings")

public:
    enum Role { SeverityRole = Qt::UserRole + 1, TitleRole, DetailRole, LabelRole, ChangeRole };

    explicit FindingListModel(QObject* parent = nullptr);

    // Shows the findings at `visible` (ascending positions, the controller's
    // visibleFindingPositions) of `result`; nothing when the result is null.
    void show(std::shared_ptr<const ResultRecord> result, std::vector<std::size_t> visible);

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::shared_ptr<const ResultRecord> result_;
};

}  // namespace tallyvane
