// The application library's start-up and the objects that live for the whole process: the
// platform services, the one Review controller and the frame's QML faces.
#pragma once

#include <QString>
#include <functional>
#include <future>
#include <memory>

#include "core/qt/review_adapter.h"
#include "core/review_controller.h"
#include "import/qt/pick_action.h"
#include "results/qt/results_adapter.h"
#include "shell/platform.h"
#include "shell/qt/event_loop_dispatcher.h"
#include "shell/qt/first_frame.h"
#include "shell/qt/frame_appearance.h"
#include "shell/qt/localisation_adapter.h"
#include "shell/qt/qt_own_translations.h"
#include "shell/qt/update_adapter.h"

class QQmlEngine;
class QQuickView;

namespace tallyvane {

// The services the frame binds to; each must outlive the shell.
struct ShellServices {
    AssetReader* assets = nullptr;
    SystemLocales* locales = nullptr;
    ProtectedStore* store = nullptr;  // may be null: the language choice is then not saved
    HttpClient* http = nullptr;
    UrlOpener* urlOpener = nullptr;  // may be null: "Download update" then opens nothing
    QString assetRoot;               // the folder that holds "assets" (the fonts)
};

// The address of the Application root in the library's resources.
inline constexpr const char* kApplicationRootUrl = "qrc:/Tallyvane/shell/qml/Application.qml";

// How long the window waits at most for the desktop's light or dark preference, which the
// desktop portal gives within milliseconds.
inline constexpr int kColourSchemeWaitMs = 500;

// What preloadInterface started: the Public Sans files being registered on a worker thread
// (registerPublicSans); empty when nothing was started.
struct PreloadedInterface {
    std::future<bool> publicSans;
};

class ApplicationShell {
public:
    explicit ApplicationShell(ShellServices services);
    ~ApplicationShell();
    ApplicationShell(const ApplicationShell&) = delete;
    ApplicationShell& operator=(const ApplicationShell&) = delete;

    // The start-up steps in order, each finished before the next: localisation (waiting for
    // the protected store without a time limit, in the event loop), the Review controller,
    // then the Application root in the view with the window title it names; then `started`,
    // false, with the reasons as warnings, when the root could not be built. Returns at once;
    // `started` comes during the call when the store answers at once. Does not show the view.
    // Takes the fonts from `preloaded` when preloadInterface started them, and registers them
    // itself otherwise.
    void start(QQuickView& view, PreloadedInterface preloaded, std::function<void(bool started)> started);
    // The same for a store that answers at once (the tests' and the bench's): whether the
    // root is in the view. False, with a warning, for a store that answers later.
    [[nodiscard]] bool start(QQuickView& view, PreloadedInterface preloaded = {});

    [[nodiscard]] ReviewController* controller() { return controller_.get(); }

private:
    // Stands in for a missing URL opener: "Download update" then opens nothing.
    class NoUrlOpener final : public UrlOpener {
    public:
        void open(const std::string&) override {}
    };
    // Brings Qt's own texts, the default locale and the direction to the language in use.
    void applyLanguage();
    // The steps after localisation; whether the root is in the view.
    bool buildInterface(QQuickView& view, PreloadedInterface preloaded);

    ShellServices services_;
    NoUrlOpener noUrlOpener_;
    EventLoopDispatcher dispatcher_;
    QtOwnTranslations qtTranslations_;
    Observable<std::string>::SubscriptionId languageSubscription_;
    FrameAppearance appearance_;
    FirstFrame firstFrame_;
    UpdateAdapter update_;
    std::unique_ptr<ReviewController> controller_;
    PickedFiles pickedFiles_;
    // The two faces of the controller: the main screen's, then the results view's.
    std::unique_ptr<ReviewAdapter> review_;
    std::unique_ptr<ResultsAdapter> results_;
    std::unique_ptr<LocalisationAdapter> localisationFace_;
};

// Starts reading the Application root and everything it imports into `engine` on the
// engine's loading thread, and registering the fonts under `assetRoot` on a worker thread, and
// returns at once: a view built on the engine afterwards finds the types ready. Sets the
// controls' style first. Calling it again for the same engine starts nothing.
[[nodiscard]] PreloadedInterface preloadInterface(QQmlEngine& engine, const QString& assetRoot);

// Registers every Public Sans file under <assetRoot>/assets/fonts; false when none could be
// registered. Safe on any thread, as Qt's font database is.
bool registerPublicSans(const QString& assetRoot);

// Makes the Public Sans family the application's font; on the interface thread.
void usePublicSansFont();

// Both of the above. False when no file could be registered (the system font stays).
bool usePublicSans(const QString& assetRoot);

}  // namespace tallyvane
