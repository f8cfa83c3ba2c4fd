// Small helpers of the Qt Test programs: reading a model by role name, a face's text as the
// screen shows it, and failing a test on any warning that Qt or QML prints.
#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QtGlobal>
#include <mutex>
#include <optional>
#include <utility>

#include "shell/localisation.h"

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

// A text that a face hands QML for I18n.tr, { key, values }, in the language in use (counted
// texts in the form of their count); empty for an empty key.
inline QString shownText(const QVariant& text) {
    const QVariantMap map = text.toMap();
    const QString key = map.value(QStringLiteral("key")).toString();
    if (key.isEmpty()) return {};
    PlaceholderValues values;
    const QVariantMap given = map.value(QStringLiteral("values")).toMap();
    for (auto it = given.begin(); it != given.end(); ++it)
        values.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    return QString::fromStdString(trTemplated(key.toStdString(), values));
}

// Records every warning (QML's binding and type errors among them), from any thread, while it
// lives, and passes every message on to the handler that was there before. A test makes one in
// init() and calls expectNoWarnings() last in cleanup(), so that the warnings of the fixture's
// teardown count too (QTest::failOnWarning stops looking before cleanup()).
class WarningRecorder {
public:
    // Warnings that match `ignored` are not recorded.
    explicit WarningRecorder(std::optional<QRegularExpression> ignored = std::nullopt) : ignored_(std::move(ignored)) {
        current() = this;
        previous_ = qInstallMessageHandler(&record);
    }
    ~WarningRecorder() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    [[nodiscard]] QStringList warnings() const {
        const std::lock_guard lock(mutex_);
        return warnings_;
    }

private:
    static WarningRecorder*& current() {
        static WarningRecorder* recorder = nullptr;
        return recorder;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        WarningRecorder* self = current();
        if (!self) return;
        if (type != QtDebugMsg && type != QtInfoMsg && !(self->ignored_ && self->ignored_->match(message).hasMatch())) {
            const std::lock_guard lock(self->mutex_);
            self->warnings_.append(message);
        }
        if (self->previous_) self->previous_(type, context, message);
    }

    std::optional<QRegularExpression> ignored_;
    QtMessageHandler previous_ = nullptr;
    mutable std::mutex mutex_;
    QStringList warnings_;
};

// Ends the recording and fails the running test when it saw a warning.
inline void expectNoWarnings(std::optional<WarningRecorder>& recorder) {
    const QStringList seen = recorder ? recorder->warnings() : QStringList();
    recorder.reset();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
}

}  // namespace tallyvane::testing
