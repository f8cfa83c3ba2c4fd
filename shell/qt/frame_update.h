// The update check as QML sees it: the newer version found, the dialog's message and the
// download. QML reaches the program's one object as the singleton `FrameUpdate`.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "shell/platform.h"

class QQmlEngine;
class QJSEngine;

namespace tallyvane {

class FrameUpdate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The newer version found for the checked tool ("1.0.4+7"); empty while the check is
    // pending and when it found none, so the Update button takes no space then.
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    // The Update dialog's message in the current language.
    Q_PROPERTY(QString message READ message NOTIFY versionChanged)

public:
    // The opener may be null: "Download update" then opens nothing.
    FrameUpdate(HttpClient& http, UrlOpener* urlOpener, QObject* parent = nullptr);
    ~FrameUpdate() override;

    static FrameUpdate* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QString version() const { return version_; }
    [[nodiscard]] QString message() const;

    // The Update button calls this when it is built: the first call for a tool id sends the
    // request, later ones (a rebuilt frame) reuse its answer.
    Q_INVOKABLE void check(const QString& toolId);
    // Opens the installer's address of the checked tool in the user's browser.
    Q_INVOKABLE void download();

signals:
    void versionChanged();

private:
    HttpClient& http_;
    UrlOpener* urlOpener_;
    QString toolId_;
    QString version_;
};

}  // namespace tallyvane
