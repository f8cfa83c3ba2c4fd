#include "host/host_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <iostream>
#include <utility>

#include "host/app_library.h"
#include "host/plugins/protected_store_plugin.h"
#include "host/plugins/url_launcher_plugin.h"

namespace tallyvane::host {

unsigned monitorDpi(const QScreen& screen) {
    // Qt reports the logical DPI in its device-independent pixels; times the pixel ratio it is
    // the monitor's own.
    return static_cast<unsigned>(qRound(screen.logicalDotsPerInch() * screen.devicePixelRatio()));
}

HostWindow::HostWindow(EngineStart start, std::function<void(QWindow&)> windowCreated)
    : start_(std::move(start)), windowCreated_(std::move(windowCreated)) {}

HostWindow::~HostWindow() = default;

bool HostWindow::create(const QString& title, const WindowRect& logical) {
    view_.reset();
    engine_.reset();
    QScreen* screen = QGuiApplication::screenAt(QPoint(logical.x, logical.y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return false;

    // The engine and the library come first: the library then reads its interface on the
    // engine's loading thread, and registers its fonts on a worker, while the view sets up its
    // graphics, which takes a while.
    engine_ = std::make_unique<QQmlEngine>();
    const auto library = AppLibrary::load(start_.dataFolder);
    if (library) {
        library->registerProtectedStore(protectedStorePlugin());
        library->registerUrlOpener(urlLauncherPlugin());
        library->preload(*engine_, start_.dataFolder);
    }

    auto view = std::make_unique<QQuickView>(engine_.get(), nullptr);
    view->setTitle(title);
    view->setScreen(screen);
    // Qt places windows in device-independent pixels: the physical rectangle over the ratio.
    const WindowRect physical = toPhysicalPixels(logical, monitorDpi(*screen));
    const qreal ratio = screen->devicePixelRatio();
    view->setGeometry(qRound(physical.x / ratio), qRound(physical.y / ratio), qRound(physical.width / ratio),
                      qRound(physical.height / ratio));
    view->create();
    if (!view->handle()) return false;
    view_ = std::move(view);
    if (windowCreated_) windowCreated_(*view_);

    if (!library || !library->start(*view_, start_.dataFolder, start_.arguments,
                                    [this](bool started) { libraryStarted(started); })) {
        libraryStarted(false);
    }
    return !failed_;
}

void HostWindow::libraryStarted(bool started) {
    if (!started) {
        std::cerr << "Failed to create view controller." << std::endl;
        failed_ = true;
        // Ends the event loop when it runs already; before, create() answers false.
        QCoreApplication::exit(1);
        return;
    }
    connect(view_.get(), &QQuickWindow::frameSwapped, this, &HostWindow::firstFrameDrawn, Qt::SingleShotConnection);
    // The interface is in place, so the first frame drawn is the application's.
    view_->show();
}

}  // namespace tallyvane::host
