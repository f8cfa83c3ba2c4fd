/*
 * Binds the application library's exported functions at run time and wraps them in ordinary C++
 * calls. load() comes first: it hands out an object only once every entry point has resolved and
 * the version matches, so the other methods call their pointers without a null check. Paths and
 * arguments cross as UTF-8 pointers that this side owns, and the completion of start() crosses as
 * a plain function plus a context pointer.
 */
#include "host/app_library.h"

#include <QDir>
#include <QLibrary>
#include <QQuickView>
#include <memory>
#include <utility>

namespace tallyvane::host {

QString appLibraryFileName() { return QStringLiteral(TALLYVANE_APP_LIBRARY_NAME); }

std::optional<AppLibrary> AppLibrary::load(const QString& dataFolder) {
    // Held for the process: QLibrary's destructor leaves the library loaded.
    QLibrary library(QDir(dataFolder).filePath(appLibraryFileName()));
    if (!library.load()) return std::nullopt;

    const auto version =
        reinterpret_cast<TallyvaneInterfaceVersionFunction>(library.resolve("tallyvane_app_interface_version"));
    AppLibrary app;
    app.registerProtectedStore_ = reinterpret_cast<TallyvaneRegisterProtectedStoreFunction>(
        library.resolve("tallyvane_register_protected_store"));
    app.registerUrlOpener_ =
        reinterpret_cast<TallyvaneRegisterUrlOpenerFunction>(library.resolve("tallyvane_register_url_opener"));
    app.preload_ = reinterpret_cast<TallyvaneAppPreloadFunction>(library.resolve("tallyvane_app_preload"));
    app.main_ = reinterpret_cast<TallyvaneAppMainFunction>(library.resolve("tallyvane_app_main"));
    // resolve() gives null for a missing symbol and the casts keep it null, so one test here
    // covers all five.
    if (!version || !app.registerProtectedStore_ || !app.registerUrlOpener_ || !app.preload_ || !app.main_)
        return std::nullopt;
    if (version() != TALLYVANE_APP_INTERFACE_VERSION) return std::nullopt;
    return app;
}

void AppLibrary::registerProtectedStore(const TallyvaneProtectedStore& store) const { registerProtectedStore_(&store); }

void AppLibrary::registerUrlOpener(const TallyvaneUrlOpener& opener) const { registerUrlOpener_(&opener); }

void AppLibrary::preload(QQmlEngine& engine, const QString& dataFolder) const {
    // The UTF-8 buffer is a temporary that dies when this statement ends, so the pointer is good
    // only during the call.
    preload_(&engine, QDir(dataFolder).absolutePath().toUtf8().constData());
}

bool AppLibrary::start(QQuickView& view, const QString& dataFolder, const std::vector<std::string>& arguments,
                       std::function<void(bool started)> done) const {
    const QByteArray folder = QDir(dataFolder).absolutePath().toUtf8();
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments) argumentTexts.push_back(argument.c_str());
    // Owned by the library's one call of `finish`; freed here when the library refuses.
    auto* pending = new std::function<void(bool)>(std::move(done));
    // Captures nothing, as a lambda must to convert to a function pointer; the callback travels
    // through `context` instead.
    const TallyvaneStartDone finish = [](void* context, int started) {
        const std::unique_ptr<std::function<void(bool)>> callback(static_cast<std::function<void(bool)>*>(context));
        (*callback)(started != 0);
    };
    const TallyvaneStartInfo info{TALLYVANE_APP_INTERFACE_VERSION,
                                  &view,
                                  folder.constData(),
                                  static_cast<int>(argumentTexts.size()),
                                  argumentTexts.data(),
                                  finish,
                                  pending};
    // Zero means accepted. From then on `pending` must not be touched, since `finish` may already
    // have run and freed it.
    if (main_(&info) == 0) return true;
    delete pending;
    return false;
}

}  // namespace tallyvane::host
