#include "host/software_driver_warm_up.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QQuickWindow>
#include <QThread>
#include <memory>

#if defined(TALLYVANE_MESA_SOFTWARE_DRIVER)
#include <dlfcn.h>
#endif

namespace tallyvane::host {
namespace {

#if defined(TALLYVANE_MESA_SOFTWARE_DRIVER)
// A device that a hardware OpenGL driver would draw on: a DRM device, or NVIDIA's own.
bool hasGraphicsDevice() {
    return QFileInfo::exists(QStringLiteral("/dev/dri")) || QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

// Settings with which the OpenGL libraries may load a driver other than the one found at build time.
bool driverChoiceInEnvironment() {
    for (const char* name : {"LIBGL_DRIVERS_PATH", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME",
                             "__EGL_VENDOR_LIBRARY_FILENAMES"}) {
        if (qEnvironmentVariableIsSet(name)) return true;
    }
    return false;
}
#endif

}  // namespace

void warmUpSoftwareOpenGl() {
#if defined(TALLYVANE_MESA_SOFTWARE_DRIVER)
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL || hasGraphicsDevice() ||
        driverChoiceInEnvironment()) {
        return;
    }
    // Opened as Mesa opens its drivers, so that its own opening later finds it loaded; never
    // closed, as Mesa keeps it too.
    const std::unique_ptr<QThread> loading(
        QThread::create([] { (void)dlopen(TALLYVANE_MESA_SOFTWARE_DRIVER, RTLD_NOW | RTLD_GLOBAL); }));
    QEventLoop loop;
    QObject::connect(loading.get(), &QThread::finished, &loop, &QEventLoop::quit);
    loading->start();
    // No window is open yet: the events are the loading thread's calls and the services' answers.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    loading->wait();
#endif
}

}  // namespace tallyvane::host
