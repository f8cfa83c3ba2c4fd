// A list model that shows the first rows of a longer list of positions in one source (the
// findings, or the rows of a result table), with the length of the whole list and the line
// that says how many were left out.
//
// From the same source the rows move in place (removed and inserted in runs), so a view
// keeps its place; a new source resets the model.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

class CappedListModel : public tallyvane::ListModelBase {
    Q_OBJECT
    QML_ANONYMOUS

    // The length of the whole list, also the rows beyond the shown ones.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    // The line that says how many rows were left out; empty when none were. Shown as it stands.
    Q_PROPERTY(QString countLine READ countLine NOTIFY totalCountChanged)

public:
    using CountLine = std::string (*)(std::size_t total);

    [[nodiscard]] int totalCount() const { return static_cast<int>(totalCount_); }
    [[nodiscard]] QString countLine() const;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;

signals:
    void totalCountChanged();

protected:
    // `countLine` gives the line for a total (findingCountLine, rowCountLine).
    CappedListModel(CountLine countLine, QObject* parent);

    // Shows `positions`, ascending and already capped, out of `total`. With `sameSource` the
    // rows move in place; otherwise `adopt` takes the new source inside a reset (or at once,
    // when no row is shown before or after).
    template <class Adopt>
    void showPositions(bool sameSource, std::vector<std::size_t> positions, std::size_t total, Adopt adopt);

    // The position in the source of a valid row.
    [[nodiscard]] std::size_t positionAt(const QModelIndex& index) const {
        return positions_[static_cast<std::size_t>(index.row())];
    }

private:
    CountLine countLine_;
    std::vector<std::size_t> positions_;
    std::size_t totalCount_ = 0;
};

template <class Adopt>
void CappedListModel::showPositions(bool sameSource, std::vector<std::size_t> positions, std::size_t total,
                                    Adopt adopt) {
    if (sameSource) {
        moveToKeys(positions_, positions);
    } else if (positions_.empty() && positions.empty()) {
        adopt();
    } else {
        resetWith([&] {
            adopt();
            positions_ = std::move(positions);
        });
    }
    if (total != totalCount_) {
        totalCount_ = total;
        emit totalCountChanged();
    }
}

}  // namespace tallyvane
