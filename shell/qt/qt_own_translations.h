// Qt's own texts (standard buttons and dialogs), the default locale and the text direction,
// kept in step with the interface language.
#pragma once

#include <QTranslator>
#include <memory>

#include "shell/localisation.h"

namespace tallyvane {

class QtOwnTranslations {
public:
    QtOwnTranslations() = default;
    QtOwnTranslations(const QtOwnTranslations&) = delete;
    QtOwnTranslations& operator=(const QtOwnTranslations&) = delete;
    ~QtOwnTranslations();

    // Installs Qt's catalogue for the language (none exists for English, or for a language Qt
    // was not translated into), makes the language-only locale the default and sets the
    // application's layout direction from the language's rightToLeft.
    void use(const Language& language);

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace tallyvane
