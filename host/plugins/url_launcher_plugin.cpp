/*
 * Offers one opener, alive until the process ends, through a plain function that gets it back as
 * `self`.
 */
#include "host/plugins/url_launcher_plugin.h"

#include "shell/qt/qt_url_opener.h"

namespace tallyvane::host {
namespace {

void openAddress(void* self, const char* url) { static_cast<QtUrlOpener*>(self)->open(url); }

}  // namespace

TallyvaneUrlOpener urlLauncherPlugin() {
    static QtUrlOpener opener;
    return {&opener, &openAddress};
}

}  // namespace tallyvane::host
