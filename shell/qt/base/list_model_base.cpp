/*
 * Keeps `count` current for QML: inserted rows, removed rows and a reset each announce
 * countChanged, while dataChanged is left out because it never alters the number of rows.
 */
#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

ListModelBase::ListModelBase(QObject* parent) : QAbstractListModel(parent) {
    connect(this, &QAbstractItemModel::rowsInserted, this, &ListModelBase::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ListModelBase::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ListModelBase::countChanged);
}

}  // namespace tallyvane
