// Localisation as QML sees it: the language in use, the language menu, switching language
// and the translation call. QML reaches the one adapter of the program as the singleton
// `Localisation`; screens translate through the `I18n` singleton, whose tr() reads the
// language here, so every binding that calls it is evaluated again after a switch.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "shell/localisation.h"
#include "shell/qt/language_list_model.h"
#include "shell/qt/base/program_singleton.h"

namespace tallyvane {

class LocalisationAdapter : public QObject, public ProgramSingleton<LocalisationAdapter> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Localisation)
    QML_SINGLETON

    // The code of the language in use, "en".
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    // Whether the language in use is written from right to left.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY currentLanguageChanged)
    // Whether localisation has started: the Language button shows only then. Start-up
    // starts it before it loads the interface.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The supported languages in menu order.
    Q_PROPERTY(tallyvane::LanguageListModel* languages READ languages CONSTANT)

public:
    // `state` is the process-wide localisation; it must outlive the adapter.
    explicit LocalisationAdapter(Localisation& state, QObject* parent = nullptr);
    ~LocalisationAdapter() override;

    [[nodiscard]] QString currentLanguage() const { return QString::fromStdString(state_.currentLanguageCode()); }
    [[nodiscard]] bool rightToLeft() const;
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] LanguageListModel* languages() const { return languages_; }

    // The text to show for an English source text, through the translation hook. `values`
    // is a plain object of placeholder values, filled in their order: {v: "1.0.4"}.
    // Screens call I18n.tr() instead, which passes the current language as `language` only
    // to read it, and so ties the calling binding to it.
    [[nodiscard]] Q_INVOKABLE QString translate(const QString& text, const QJSValue& values = QJSValue(),
                                                const QString& language = QString()) const;
    // Loads the language and saves the choice (the Language menu's items).
    Q_INVOKABLE void setLanguage(const QString& code);

signals:
    void currentLanguageChanged();
    void readyChanged();

private:
    void languageChanged();

    Localisation& state_;
    Observable<std::string>::SubscriptionId subscription_;
    LanguageListModel* languages_;
    bool ready_;
};

}  // namespace tallyvane
