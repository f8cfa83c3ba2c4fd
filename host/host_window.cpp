#include "host/host_window.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <cstdio>
#include <iostream>
#include <utility>

#include "host/app_library.h"
#include "host/plugins/protected_store_plugin.h"
#include "host/plugins/url_launcher_plugin.h"
#include "host/rendering_choices.h"
#include "host/software_driver_warm_up.h"

namespace tallyvane::host {

unsigned monitorDpi(const QScreen& screen) {
    // Qt reports the logical DPI in its device-independent pixels; times the pixel ratio it is
    // the monitor's own.
    return static_cast<unsigned>(qRound(screen.logicalDotsPerInch() * screen.devicePixelRatio()));
}

HostWindow::HostWindow(EngineStart start, QElapsedTimer sinceStart, std::function<void(QWindow&)> windowCreated)
    : start_(std::move(start)), sinceStart_(sinceStart), windowCreated_(std::move(windowCreated)) {}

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
    // The preload has loaded the QML plug-ins: the engine's loading thread reads the interface
    // while the driver loads.
    warmUpSoftwareOpenGl();

    std::unique_ptr<QQuickView> view;
    {
        const RenderingChoices softwareRendering;
        view = std::make_unique<QQuickView>(engine_.get(), nullptr);
    }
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

    if (!library || !library->start(*view_, start_.dataFolder, start_.arguments)) {
        std::cerr << "Failed to create view controller." << std::endl;
        view_.reset();
        return false;
    }
    connect(
        view_.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            if (qEnvironmentVariableIsSet(kReportFirstFrameVariable)) {
                std::printf("quenmoor: first frame %lld ms, window 0x%llx\n", static_cast<long long>(sinceStart_.elapsed()),
                            static_cast<unsigned long long>(view_->winId()));
                std::fflush(stdout);
            }
            emit firstFrameDrawn();
        },
        Qt::SingleShotConnection);
    // The interface is in place, so the first frame drawn is the application's.
    view_->show();
    return true;
}

}  // namespace tallyvane::host
