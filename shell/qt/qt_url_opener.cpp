#include "shell/qt/qt_url_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace tallyvane {

void QtUrlOpener::open(const std::string& url) {
    // The outcome is deliberately not looked at: a browser that fails to open is not reported.
    (void)QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace tallyvane
