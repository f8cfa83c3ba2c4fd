#include "host/plugins/url_launcher_plugin.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace tallyvane::host {
namespace {

void openAddress(void*, const char* url) {
    // The outcome is deliberately not looked at: a browser that fails to open is not reported.
    (void)QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}

}  // namespace

TallyvaneUrlOpener urlLauncherPlugin() { return {nullptr, &openAddress}; }

}  // namespace tallyvane::host
