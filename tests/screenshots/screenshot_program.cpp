// Pictures of the interface in named states for scripts/screenshots: builds the application
// library's interface in a window of the program's first size, brings it into the state as a
// user would (through its buttons) or through the controller, and writes the window's next
// frame once the animations have settled. Runs on a real display (Xvfb), drawn with OpenGL
// as the program is: the offscreen platform draws Material differently.
//   tallyvane_screenshot <steps> <picture.png> [previous current]
// The steps, separated by commas (none: the start):
//   narrow   the window 720 logical pixels wide
//   menu     the header's "More" menu open
//   results  "Sample", then the run button
//   table    with results: the list scrolled to its end, the result table
//   many     with results: the payrolls `previous` and `current` loaded in place of "Sample"
//   refused  with results and many: the run is refused, and the picture shows its error
//   narrowed with results: the window then narrowed to 720 logical pixels
//   back     with narrowed: then back from the results screen to the form
//   unrun    with many: the payrolls loaded and the run button not pressed (with refused, a
//            payroll that cannot be read shows its error)
//   rows     with results: the list scrolled into the result table's rows
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/software_rendering.h"
#include "host/window_geometry.h"
#include "shell/qt/application_shell.h"
#include "shell/qt/qt_asset_reader.h"
#include "shell/qt/qt_http_client.h"
#include "shell/qt/qt_system_locales.h"

using namespace tallyvane;

namespace {

// How long animations (the results screen's slide, a button's ripple) get to settle.
constexpr int kSettleMs = 1500;

int fail(const char* message) {
    std::fprintf(stderr, "tallyvane_screenshot: %s\n", message);
    return 1;
}

QObject* findNamed(QQuickItem* from, const QString& name) {
    if (!from) return nullptr;
    if (QObject* found = from->findChild<QObject*>(name)) return found;
    for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == name) return child;
        if (QObject* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// Writes the first frame drawn after the animations settled, then ends the program.
void shootWhenSettled(QQuickView& view, const QString& picture) {
    QTimer::singleShot(kSettleMs, &view, [&view, picture] {
        const QImage frame = view.grabWindow();
        if (frame.isNull() || !frame.save(picture)) {
            std::fprintf(stderr, "tallyvane_screenshot: cannot write %s\n", qPrintable(picture));
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
}

// Calls `then` once when the controller holds a result, or with `refused` an error, and is no
// longer busy.
void whenResultShown(ReviewController& controller, std::function<void()> then, bool refused = false) {
    auto observer = std::make_shared<ReviewController::ObserverId>();
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    *observer = controller.addObserver([&controller, observer, pending, refused] {
        if (!*pending || controller.busy() ||
            !(refused ? controller.error().has_value() : controller.result() != nullptr))
            return;
        // Out of the notification, which must not remove its own observer.
        QTimer::singleShot(0, [&controller, observer, pending] {
            if (!*pending) return;
            controller.removeObserver(*observer);
            std::exchange(*pending, nullptr)();
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    // The same rendering as the program's on this machine.
    host::chooseRenderingForThisMachine();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quenmoor"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orlenwick"));
    if (argc != 3 && argc != 5) return fail("usage: tallyvane_screenshot <steps> <picture.png> [previous current]");
    const QStringList steps = QString::fromLocal8Bit(argv[1]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString picture = QString::fromLocal8Bit(argv[2]);
    const bool many = steps.contains(QStringLiteral("many"));
    const bool unrun = steps.contains(QStringLiteral("unrun"));
    if (many != (argc == 5)) return fail("\"many\" takes the two payrolls, and only it");

    // No protected store: the language comes from the system's list.
    const QString assetRoot = QStringLiteral(TALLYVANE_SOURCE_ROOT);
    QtAssetReader assets(assetRoot);
    QtSystemLocales locales;
    QtHttpClient http;
    ApplicationShell shell(ShellServices{&assets, &locales, nullptr, &http, nullptr, assetRoot});
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    const host::WindowRect first = host::kFirstWindowRect;
    view.setGeometry(first.x, first.y, steps.contains(QStringLiteral("narrow")) ? 720 : first.width, first.height);
    if (!shell.start(view, preloadInterface(engine, assetRoot))) return fail("the interface did not start");
    ReviewController& controller = *shell.controller();

    // Each state is brought about once the first frame is up, as a user would.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            QQuickItem* root = view.rootObject();
            if (steps.contains(QStringLiteral("menu"))) {
                QObject* more = findNamed(root, QStringLiteral("moreButton"));
                if (!more)
                    fail("no More button to press");
                else
                    QMetaObject::invokeMethod(more, "clicked");
                shootWhenSettled(view, picture);
                return;
            }
            if (!steps.contains(QStringLiteral("results"))) {
                shootWhenSettled(view, picture);
                return;
            }
            whenResultShown(
                controller,
                [&] {
                    QObject* page = findNamed(view.rootObject(), QStringLiteral("resultsPage"));
                    if (page && steps.contains(QStringLiteral("table")))
                        QMetaObject::invokeMethod(page, "positionViewAtEnd");
                    if (page && steps.contains(QStringLiteral("rows"))) {
                        const int entries = page->property("count").toInt();
                        QMetaObject::invokeMethod(page, "positionViewAtIndex", Q_ARG(int, entries - 60), Q_ARG(int, 1));
                    }
                    if (steps.contains(QStringLiteral("narrowed"))) view.setWidth(720);
                    if (steps.contains(QStringLiteral("back"))) {
                        // Once the results screen has slid in.
                        QTimer::singleShot(1000, &view, [&] {
                            QObject* back = findNamed(view.rootObject(), QStringLiteral("backButton"));
                            if (back) QMetaObject::invokeMethod(back, "clicked");
                            shootWhenSettled(view, picture);
                        });
                        return;
                    }
                    shootWhenSettled(view, picture);
                },
                steps.contains(QStringLiteral("refused")));
            QObject* run = findNamed(root, QStringLiteral("runButton"));
            QObject* sample = findNamed(root, QStringLiteral("sampleAction"));
            if (!run || !sample) {
                fail("no Sample action or run button to press");
                QCoreApplication::exit(1);
                return;
            }
            if (!many) {
                QMetaObject::invokeMethod(sample, "trigger");
                QMetaObject::invokeMethod(run, "clicked");
                return;
            }
            auto loaded = std::make_shared<int>(0);
            const auto& inputs = controller.descriptor().inputs;
            for (size_t slot = 0; slot < inputs.size() && slot < 2; ++slot) {
                controller.loadPickedFile(inputs[slot].id, argv[3 + slot],
                                          [run, loaded, unrun,
                                           count = inputs.size()](std::optional<std::string> message) {
                                              if (message) fail(message->c_str());
                                              if (++*loaded == static_cast<int>(count) && !unrun) {
                                                  QMetaObject::invokeMethod(run, "clicked");
                                              }
                                          });
            }
        },
        Qt::SingleShotConnection);
    view.show();
    return application.exec();
}
