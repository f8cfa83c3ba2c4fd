#include "shell/qt/qt_system_locales.h"

#include <QLocale>
#include <QStringList>

namespace tallyvane {

std::vector<std::string> QtSystemLocales::preferredLocales() {
    std::vector<std::string> tags;
    for (QString name : QLocale::system().uiLanguages()) {
        // Some platforms hand back POSIX names ("fr_CA"); the callers expect BCP 47 tags.
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        tags.push_back(name.toStdString());
    }
    return tags;
}

}  // namespace tallyvane
