// Small helpers of the Qt Test programs: reading a model by role name, and failing on any
// warning that Qt or QML prints.
#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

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

// Records every warning (QML's binding and type errors among them) while it lives, and
// passes every message on to the handler that was there before.
class WarningRecorder {
public:
    WarningRecorder() { previous() = qInstallMessageHandler(&record); }
    ~WarningRecorder() { qInstallMessageHandler(previous()); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    [[nodiscard]] static QStringList& warnings() {
        static QStringList recorded;
        return recorded;
    }

private:
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings().append(message);
        if (previous()) previous()(type, context, message);
    }
};

}  // namespace tallyvane::testing
