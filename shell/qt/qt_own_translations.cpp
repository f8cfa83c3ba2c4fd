/*
 * Keeps at most one Qt translator installed: use() and the destructor both take the old one out of
 * QCoreApplication, which holds only a plain pointer to it, before translator_ frees it.
 */
#include "shell/qt/qt_own_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tallyvane {

QtOwnTranslations::~QtOwnTranslations() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void QtOwnTranslations::use(const Language& language) {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();

    const QLocale locale(QString::fromStdString(language.code));
    QLocale::setDefault(locale);
    auto translator = std::make_unique<QTranslator>();
    // When the load fails, translator_ stays null and the new translator is freed on return, so
    // Qt's built-in English texts show.
    if (language.code != "en" && translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
    // Set after the catalogue, whose installation may guess a direction of its own; the
    // language list decides.
    QGuiApplication::setLayoutDirection(language.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace tallyvane
