/*
 * Answers a view's basic questions about a capped list: the row count comes from the positions
 * shown, the count line from the whole list's total.
 */
#include "results/qt/capped_list_model.h"

#include "shell/qt/base/qml_templated_text.h"

namespace tallyvane {

CappedListModel::CappedListModel(CountLine countLine, QObject* parent) : ListModelBase(parent), countLine_(countLine) {}

QVariantMap CappedListModel::countLine() const { return toQml(countLine_(totalCount_)); }

int CappedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

}  // namespace tallyvane
