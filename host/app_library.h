// The application library, loaded at run time from the host's "data" folder.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/qt/app_interface.h"

class QQmlEngine;
class QQuickView;

namespace tallyvane::host {

// The file name of the application library inside the data folder ("app.so", "app.dll").
[[nodiscard]] QString appLibraryFileName();

class AppLibrary {
public:
    // Loads <dataFolder>/<appLibraryFileName> and finds its five entry points. Nothing when the
    // file is missing or cannot be loaded, an entry point is missing, or the library speaks
    // another interface version. The library is never unloaded: what it builds lives as long
    // as the process.
    [[nodiscard]] static std::optional<AppLibrary> load(const QString& dataFolder);

    void registerProtectedStore(const TallyvaneProtectedStore& store) const;
    void registerUrlOpener(const TallyvaneUrlOpener& opener) const;
    // Lets the library start reading its interface into `engine`, on which the view is built
    // next, and registering the fonts of `dataFolder`.
    void preload(QQmlEngine& engine, const QString& dataFolder) const;
    // Runs the entry point with the view (hidden) and the arguments. False when the library
    // refused to start; otherwise `done` follows once, now or from the event loop, with
    // whether the interface is in the view.
    [[nodiscard]] bool start(QQuickView& view, const QString& dataFolder, const std::vector<std::string>& arguments,
                             std::function<void(bool started)> done) const;

private:
    AppLibrary() = default;

    TallyvaneRegisterProtectedStoreFunction registerProtectedStore_ = nullptr;
    TallyvaneRegisterUrlOpenerFunction registerUrlOpener_ = nullptr;
    TallyvaneAppPreloadFunction preload_ = nullptr;
    TallyvaneAppMainFunction main_ = nullptr;
};

}  // namespace tallyvane::host
