// The update check as QML sees it: whether a newer version was found, the dialog's text,
// and opening the installer's address in the browser. QML reaches the one adapter of the
// program as the singleton `Update`.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "shell/localisation.h"
#include "shell/platform.h"
#include "shell/qt/base/program_singleton.h"

namespace tallyvane {

class UpdateAdapter : public QObject, public ProgramSingleton<UpdateAdapter> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Update)
    QML_SINGLETON

    // A newer version was found: the Update button shows.
    Q_PROPERTY(bool available READ available NOTIFY checkFinished)
    // The newer version as the server wrote it, "1.0.4+7"; empty when none was found.
    Q_PROPERTY(QString version READ version NOTIFY checkFinished)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    // Where "Download update" leads; empty until check() was called.
    Q_PROPERTY(QString installerAddress READ installerAddress NOTIFY checkFinished)
    // The dialog's message, translated, with both versions filled in; empty when no newer
    // version was found. Follows the language.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    // Both services must outlive the adapter.
    UpdateAdapter(HttpClient& http, UrlOpener& opener, QObject* parent = nullptr);
    ~UpdateAdapter() override;

    [[nodiscard]] bool available() const { return version_.has_value(); }
    [[nodiscard]] QString version() const { return QString::fromStdString(version_.value_or(std::string())); }
    [[nodiscard]] static QString currentVersion();
    [[nodiscard]] QString installerAddress() const { return QString::fromStdString(installerAddress_); }
    [[nodiscard]] QString message() const;

    // Starts the check for the tool id (Review.tool.id) when the Update button is first
    // built; the check runs once per id and process, so calling again sends nothing.
    Q_INVOKABLE void check(const QString& toolId);
    // "Download update": opens the installer's address in the browser; the outcome is not
    // looked at.
    Q_INVOKABLE void openInstaller();

signals:
    void checkFinished();
    void messageChanged();

private:
    HttpClient& http_;
    UrlOpener& opener_;
    Observable<std::string>::SubscriptionId languageSubscription_;
    std::optional<std::string> version_;
    std::string installerAddress_;
};

}  // namespace tallyvane
