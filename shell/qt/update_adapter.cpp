/*
 * Passes the update check's answer on to QML as signals: check() stores the installer's address at
 * once, the answer fills version_ later, and message() builds its text anew on each read, which is
 * why a language change only needs to emit messageChanged.
 */
#include "shell/qt/update_adapter.h"

#include <QPointer>

#include "shell/update_check.h"

namespace tallyvane {

UpdateAdapter::UpdateAdapter(HttpClient& http, UrlOpener& opener, QObject* parent)
    : QObject(parent), http_(http), opener_(opener) {
    languageSubscription_ = currentLanguage().subscribe([this](const std::string&) { emit messageChanged(); });
}

// The subscribed lambda holds `this`, so it must go first.
UpdateAdapter::~UpdateAdapter() { currentLanguage().unsubscribe(languageSubscription_); }

QString UpdateAdapter::currentVersion() {
    const std::string_view version = tallyvane::currentVersion();
    return QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size()));
}

QString UpdateAdapter::message() const {
    if (!version_) return {};
    return QString::fromStdString(tallyvane::tr(kUpdateMessage, updateMessageValues(*version_)));
}

void UpdateAdapter::check(const QString& toolId) {
    const std::string id = toolId.toStdString();
    installerAddress_ = tallyvane::installerAddress(id);
    // The answer may come after the adapter is gone; the QPointer is then null.
    QPointer<UpdateAdapter> self(this);
    checkForUpdate(id, http_)->then([self](const std::optional<std::string>& version) {
        if (!self) return;
        self->version_ = version;
        emit self->checkFinished();
        emit self->messageChanged();
    });
}

void UpdateAdapter::openInstaller() {
    if (!installerAddress_.empty()) opener_.open(installerAddress_);
}

}  // namespace tallyvane
