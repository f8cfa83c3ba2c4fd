#include "results/qt/capped_list_model.h"

#include "shell/qt/base/qt_text.h"

namespace tallyvane {

CappedListModel::CappedListModel(CountLine countLine, QObject* parent)
    : ListModelBase(parent), countLine_(countLine) {}

QString CappedListModel::countLine() const { return toQString(countLine_(totalCount_)); }

int CappedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

}  // namespace tallyvane
