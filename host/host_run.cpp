#include "host/host_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickView>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/host_window.h"
#include "host/window_geometry.h"

namespace tallyvane::host {
namespace {

QtMessageHandler previousHandler = nullptr;

// While the window is being created, a fatal error of Qt (no display to connect to, no
// platform plugin) means the window cannot be created: exit code 1 instead of an abort.
void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/quenmoor/quenmoor-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int runHost(int& argc, char** argv, HostRun run) {
    previousHandler = qInstallMessageHandler(&exitOnFatal);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quenmoor"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orlenwick"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.3"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quenmoor"));

    const QString dataFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    HostWindow window({dataFolder, std::move(run.arguments)}, std::move(run.windowCreated));
    // The icon waits for the first frame: reading it makes Qt decode every size and load its
    // image format plug-ins, some milliseconds that the first frame need not wait for.
    QObject::connect(&window, &HostWindow::firstFrameDrawn, &window,
                     [] { QGuiApplication::setWindowIcon(applicationIcon()); });
    const bool created = window.create(QStringLiteral("Quenmoor"), kFirstWindowRect);
    qInstallMessageHandler(previousHandler);
    if (!created) return 1;

    // Closing the window, the only one, ends the event loop.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    return application.exec() == 0 ? 0 : 1;
}

}  // namespace tallyvane::host
