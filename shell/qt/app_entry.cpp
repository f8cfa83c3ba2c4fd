// The application library's exported entry points (shell/qt/app_interface.h).
#include <QDir>
#include <QQmlEngine>
#include <QQuickView>
#include <memory>
#include <optional>
#include <utility>

#include "shell/localisation.h"
#include "shell/qt/app_interface.h"
#include "shell/qt/application_shell.h"
#include "shell/qt/host_services.h"
#include "shell/qt/qt_asset_reader.h"
#include "shell/qt/qt_http_client.h"
#include "shell/qt/qt_system_locales.h"
#include "shell/read_ahead_store.h"

namespace tallyvane {
namespace {

// What the host handed over, and what the preload started, before the entry point ran.
struct BeforeStart {
    // Declared before `store`, which is built on this object: members are destroyed in reverse
    // order, so `store` goes first.
    std::unique_ptr<HostProtectedStore> hostStore;
    std::unique_ptr<ReadAheadStore> store;
    std::optional<TallyvaneUrlOpener> urlOpener;
    PreloadedInterface preloaded;
};

BeforeStart& beforeStart() {
    static BeforeStart before;
    return before;
}

// The services and the shell live until the process ends; the library has no shutdown step,
// so they are deliberately never destroyed.
struct Process {
    // Moving the unique_ptrs leaves the objects at their addresses, so what `store` was built on
    // stays valid. Without a registered store or opener the shell is given a null pointer for it.
    explicit Process(const QString& dataFolder)
        : assets(dataFolder),
          hostStore(std::move(beforeStart().hostStore)),
          store(std::move(beforeStart().store)),
          urlOpener(beforeStart().urlOpener ? std::make_unique<HostUrlOpener>(*beforeStart().urlOpener) : nullptr),
          shell(ShellServices{&assets, &locales, store.get(), &http, urlOpener.get(), dataFolder}) {}

    QtAssetReader assets;
    QtSystemLocales locales;
    QtHttpClient http;
    std::unique_ptr<HostProtectedStore> hostStore;
    std::unique_ptr<ReadAheadStore> store;
    std::unique_ptr<HostUrlOpener> urlOpener;
    // Stays the last member: initialisation follows declaration order, and the shell is given
    // pointers to the members above.
    ApplicationShell shell;
};

}  // namespace
}  // namespace tallyvane

extern "C" {

TALLYVANE_APP_EXPORT int tallyvane_app_interface_version(void) { return TALLYVANE_APP_INTERFACE_VERSION; }

TALLYVANE_APP_EXPORT void tallyvane_register_protected_store(const TallyvaneProtectedStore* store) {
    if (!store) return;
    auto& before = tallyvane::beforeStart();
    // On a second registration the old wrapper must go before the next line destroys the host
    // store it was built on.
    before.store.reset();
    before.hostStore = std::make_unique<tallyvane::HostProtectedStore>(*store);
    before.store = std::make_unique<tallyvane::ReadAheadStore>(*before.hostStore);
}

TALLYVANE_APP_EXPORT void tallyvane_register_url_opener(const TallyvaneUrlOpener* opener) {
    if (opener) tallyvane::beforeStart().urlOpener = *opener;
}

// On a null argument nothing is started, and tallyvane_app_main then passes on a
// default-constructed PreloadedInterface.
TALLYVANE_APP_EXPORT void tallyvane_app_preload(void* engine, const char* dataFolder) {
    if (!engine || !dataFolder) return;
    auto& before = tallyvane::beforeStart();
    // The saved language decides the first frame: reading it overlaps the view's set-up.
    if (before.store) before.store->readAhead(tallyvane::kLanguageSettingKey);
    before.preloaded =
        tallyvane::preloadInterface(*static_cast<QQmlEngine*>(engine), QDir::cleanPath(QString::fromUtf8(dataFolder)));
}

TALLYVANE_APP_EXPORT int tallyvane_app_main(const TallyvaneStartInfo* info) {
    // Doubles as the mark that a start has begun. It is never cleared, so a later call returns 1
    // even when the first start ended with `started` false.
    static tallyvane::Process* process = nullptr;
    // The order matters: `||` stops at the first true operand, so `info` is tested before it is
    // read, and the version before the fields whose layout depends on it.
    if (process || !info || info->interfaceVersion != TALLYVANE_APP_INTERFACE_VERSION || !info->view ||
        !info->dataFolder || !info->done) {
        return 1;
    }
    process = new tallyvane::Process(QDir::cleanPath(QString::fromUtf8(info->dataFolder)));
    // `done` and its context are copied into the lambda, so the callback does not read `info`,
    // which may be gone by the time it runs.
    process->shell.start(*static_cast<QQuickView*>(info->view), std::move(tallyvane::beforeStart().preloaded),
                         [done = info->done, context = info->doneContext](bool started) {
                             done(context, started ? 1 : 0);
                         });
    return 0;
}

}  // extern "C"
