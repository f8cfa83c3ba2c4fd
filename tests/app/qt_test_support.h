// Small helpers of the Qt Test programs: reading a model by role name.
#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QStringList>
#include <QVariant>

namespace tallyvane::testing {

// The value of a row under a role given by its QML name; invalid when the model lacks it.
inline QVariant roleValue(const QAbstractItemModel& model, int row, const QByteArray& role) {
    const int key = model.roleNames().key(role, -1);
    return key < 0 ? QVariant() : model.data(model.index(row, 0), key);
}

// The values of one role down the whole model.
inline QVariantList roleColumn(const QAbstractItemModel& model, const QByteArray& role) {
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row) values.append(roleValue(model, row, role));
    return values;
}

}  // namespace tallyvane::testing
