// Localisation as QML sees it: the language in use, the language menu, switching language
// and the translation call. QML reaches the one adapter of the program as the singleton
// `Localisation`; screens translate through the `I18n` singleton, whose tr() reads the
// language here, so every binding that calls it is evaluated again after a switch.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QString>

#include "shell/localisation.h"
#include "shell/qt/base/program_singleton.h"
#include "shell/qt/language_list_model.h"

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
    // is a plain object of placeholder values, filled in their order: {v: "1.0.4"}. The values
    // of number placeholders ({n}, {count}, {previous}, ...) are shown in the language's number
    // format, and in a right-to-left language each value is isolated and a translation that does
    // not start with a letter of the language gets a right-to-left mark in front. A counted text
    // takes the form of the count in its count placeholder ("{changes}" of the summary).
    // Screens call I18n.tr() instead, which passes the current language as `language` only
    // to read it, and so ties the calling binding to it.
    [[nodiscard]] Q_INVOKABLE QString translate(const QString& text, const QJSValue& values = QJSValue(),
                                                const QString& language = QString()) const;
    // A counted text (shell/screen_texts.h) in the form of `count`, as translate fills it:
    // translatePlural("{file} · {rows} rows", 1, {file: name, rows: 1}) reads "pay.csv · 1 row".
    [[nodiscard]] Q_INVOKABLE QString translatePlural(const QString& key, double count,
                                                      const QJSValue& values = QJSValue(),
                                                      const QString& language = QString()) const;
    // A sentence the core stored in English (an error-box sentence, a message, a Change
    // cell) in the language in use; a sentence of no known key as tr gives it.
    [[nodiscard]] Q_INVOKABLE QString translateStored(const QString& sentence,
                                                      const QString& language = QString()) const;
    // A fixed-form number ("745,000.00", "21.7%", "7") in the language's number format.
    [[nodiscard]] Q_INVOKABLE QString number(const QString& fixedForm, const QString& language = QString()) const;
    // A table cell that may hold an amount ("3,000.00") or an account number: an amount in the
    // language's format, anything else as it is (isolated in a right-to-left language).
    [[nodiscard]] Q_INVOKABLE QString amount(const QString& cell, const QString& language = QString()) const;
    // A result table's cell as the screen shows it: a sentence the core stored (the Change
    // column's "Gross pay up 20.0%") as translateStored gives it, anything else as amount() does.
    [[nodiscard]] Q_INVOKABLE QString cell(const QString& stored, const QString& language = QString()) const;
    // A change from one value to another, read old first in the reading direction; amounts in
    // the language's format, other values (account numbers) as they are. An empty `before`
    // gives `after` alone.
    [[nodiscard]] Q_INVOKABLE QString change(const QString& before, const QString& after,
                                             const QString& language = QString()) const;
    // A finding's stored detail ("3,000.00 → 3,900.00", or one value) shown as change() does.
    [[nodiscard]] Q_INVOKABLE QString detail(const QString& storedDetail, const QString& language = QString()) const;
    // A value set inside a sentence of the language (a Latin name, an account number):
    // isolated in a right-to-left language, unchanged otherwise.
    [[nodiscard]] Q_INVOKABLE QString isolate(const QString& value, const QString& language = QString()) const;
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
