// The interface language as QML sees it: the current code and direction, the language menu's
// entries, the translation call and the menu's choice. QML reaches the program's one object
// as the singleton `FrameLanguage`.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "shell/localisation.h"
#include "shell/qt/qt_own_translations.h"

class QQmlEngine;
class QJSEngine;

namespace tallyvane {

class FrameLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The code of the language in use ("de"); the frame is rebuilt when it changes.
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY codeChanged)
    // Whether localisation has started; the Language button shows only then.
    Q_PROPERTY(bool ready READ ready NOTIFY codeChanged)
    // The 17 languages in menu order, each {code, nativeName}.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    // Follows currentLanguage from now on; call before localisation starts so that Qt's own
    // texts, the default locale and the direction follow the start-up language too.
    explicit FrameLanguage(QObject* parent = nullptr);
    ~FrameLanguage() override;

    static FrameLanguage* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QString code() const;
    [[nodiscard]] bool rightToLeft() const;
    [[nodiscard]] bool ready() const;
    [[nodiscard]] QVariantList languages() const;

    // The user-visible text in the current language (tr).
    [[nodiscard]] Q_INVOKABLE QString tr(const QString& text) const;
    // The language menu's choice (setLanguage), also for the language already in use.
    Q_INVOKABLE void choose(const QString& code);

    // Brings Qt's texts, locale and direction to the current language without waiting for a
    // change: for the start-up language when it equals the initial "en".
    void applyCurrent();

signals:
    void codeChanged();

private:
    QtOwnTranslations qtTranslations_;
    Observable<std::string>::SubscriptionId subscription_;
};

}  // namespace tallyvane
