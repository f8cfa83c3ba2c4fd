// The application library's exported entry points (host/app_interface.h).
#include <QDir>
#include <QQmlEngine>
#include <QQuickView>
#include <memory>
#include <optional>

#include "host/app_interface.h"
#include "shell/qt/application_shell.h"
#include "shell/qt/host_services.h"
#include "shell/qt/qt_asset_reader.h"
#include "shell/qt/qt_http_client.h"
#include "shell/qt/qt_system_locales.h"

namespace tallyvane {
namespace {

// What the host handed over before the entry point ran.
struct NativeHalves {
    std::optional<TallyvaneProtectedStore> store;
    std::optional<TallyvaneUrlOpener> urlOpener;
};

NativeHalves& nativeHalves() {
    static NativeHalves halves;
    return halves;
}

// The services and the shell live until the process ends; the library has no shutdown step,
// so they are deliberately never destroyed.
struct Process {
    explicit Process(const QString& dataFolder)
        : assets(dataFolder),
          store(nativeHalves().store ? std::make_unique<HostProtectedStore>(*nativeHalves().store) : nullptr),
          urlOpener(nativeHalves().urlOpener ? std::make_unique<HostUrlOpener>(*nativeHalves().urlOpener) : nullptr),
          shell(ShellServices{&assets, &locales, store.get(), &http, urlOpener.get(), dataFolder}) {}

    QtAssetReader assets;
    QtSystemLocales locales;
    QtHttpClient http;
    std::unique_ptr<HostProtectedStore> store;
    std::unique_ptr<HostUrlOpener> urlOpener;
    ApplicationShell shell;
};

}  // namespace
}  // namespace tallyvane

extern "C" {

TALLYVANE_APP_EXPORT int tallyvane_app_interface_version(void) { return TALLYVANE_APP_INTERFACE_VERSION; }

TALLYVANE_APP_EXPORT void tallyvane_register_protected_store(const TallyvaneProtectedStore* store) {
    if (store) tallyvane::nativeHalves().store = *store;
}

TALLYVANE_APP_EXPORT void tallyvane_register_url_opener(const TallyvaneUrlOpener* opener) {
    if (opener) tallyvane::nativeHalves().urlOpener = *opener;
}

TALLYVANE_APP_EXPORT void tallyvane_app_preload(void* engine) {
    if (engine) tallyvane::preloadInterface(*static_cast<QQmlEngine*>(engine));
}

TALLYVANE_APP_EXPORT int tallyvane_app_main(const TallyvaneStartInfo* info) {
    static tallyvane::Process* process = nullptr;
    if (process || !info || info->interfaceVersion != TALLYVANE_APP_INTERFACE_VERSION || !info->view ||
        !info->dataFolder) {
        return 1;
    }
    process = new tallyvane::Process(QDir::cleanPath(QString::fromUtf8(info->dataFolder)));
    return process->shell.start(*static_cast<QQuickView*>(info->view)) ? 0 : 1;
}

}  // extern "C"
