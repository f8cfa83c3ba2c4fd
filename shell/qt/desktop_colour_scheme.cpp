/*
 * Follows one portal setting by two routes: a single asynchronous Read for the value at start-up,
 * and the SettingChanged signal for later changes. Both turn the value into a preference, store it
 * with setPreference() and then call settle(), so listeners hear of a new preference before they
 * hear that it is known. The signal is connected before the Read is sent, so that a change in
 * between is not missed.
 */
#include "shell/qt/desktop_colour_scheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tallyvane {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal's Read wraps the value in a variant, older portals in two.
QVariant unwrapped(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

ColourSchemePreference colourSchemePreference(const QVariant& value) {
    bool isNumber = false;
    // A value that does not convert to a number counts as no preference; a 1 inside two variants
    // unwraps to 1, hence dark.
    const uint scheme = unwrapped(value).toUInt(&isNumber);
    if (!isNumber) return ColourSchemePreference::none;
    if (scheme == 1) return ColourSchemePreference::dark;
    if (scheme == 2) return ColourSchemePreference::light;
    return ColourSchemePreference::none;
}

DesktopColourScheme::DesktopColourScheme(const QDBusConnection& bus, QObject* parent)
    : ColourSchemeSource(parent), bus_(bus) {
    if (!bus_.isConnected()) {
        // Without a bus no answer can come, so the source is settled at once and settledChanged is
        // never emitted.
        settled_ = true;
        return;
    }
    // The bus finds the slot by its parameters' type names, which must be known by then.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    // As a child of this object, the watcher is destroyed with it if the reply is still pending.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        // No portal, or one without the setting: no preference, as before the answer.
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError() && !changeSeen_) setPreference(colourSchemePreference(QVariant::fromValue(reply.value())));
        // Runs after an error too, so that whoever waits for settledChanged is released.
        settle();
    });
}

void DesktopColourScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    // The portal sends this signal for its other settings as well.
    if (group != kGroup || key != kKey) return;
    changeSeen_ = true;
    setPreference(colourSchemePreference(QVariant::fromValue(value)));
    settle();
}

void DesktopColourScheme::settle() {
    if (settled_) return;
    settled_ = true;
    emit settledChanged();
}

void DesktopColourScheme::setPreference(ColourSchemePreference preference) {
    if (preference == preference_) return;
    // Stored before the signal, so a slot that calls preference() reads the new value.
    preference_ = preference;
    emit preferenceChanged();
}

}  // namespace tallyvane
