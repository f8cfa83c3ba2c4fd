/*
 * Asks for a newer version of one tool, keeps the answer for QML and opens that tool's installer
 * address on request. check() stores the tool id that download() later uses, so a download before
 * any check does nothing.
 */
#include "shell/qt/frame_update.h"

#include <QPointer>

#include "shell/qt/qml_instance.h"
#include "shell/update_check.h"

namespace tallyvane {

FrameUpdate::FrameUpdate(HttpClient& http, UrlOpener* urlOpener, QObject* parent)
    : QObject(parent), http_(http), urlOpener_(urlOpener) {
    QmlInstance<FrameUpdate>::set(this);
}

FrameUpdate::~FrameUpdate() { QmlInstance<FrameUpdate>::clear(this); }

FrameUpdate* FrameUpdate::create(QQmlEngine*, QJSEngine*) { return QmlInstance<FrameUpdate>::forQml("FrameUpdate"); }

QString FrameUpdate::message() const {
    return QString::fromStdString(tallyvane::tr(kUpdateMessage, updateMessageValues(version_.toStdString())));
}

void FrameUpdate::check(const QString& toolId) {
    toolId_ = toolId;
    QPointer<FrameUpdate> self(this);
    checkForUpdate(toolId.toStdString(), http_)->then([self, toolId](const std::optional<std::string>& found) {
        // The answer may arrive after this object is gone or after another check: with "a" asked
        // and then "b", the answer for "a" is dropped.
        if (!self || self->toolId_ != toolId) return;
        // Finding none gives an empty string, which also clears the version left by an earlier
        // tool.
        const QString version = found ? QString::fromStdString(*found) : QString();
        if (version == self->version_) return;
        self->version_ = version;
        emit self->versionChanged();
    });
}

void FrameUpdate::download() {
    if (urlOpener_ && !toolId_.isEmpty()) urlOpener_->open(installerAddress(toolId_.toStdString()));
}

}  // namespace tallyvane
