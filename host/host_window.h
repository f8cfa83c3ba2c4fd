// The host's one top-level window: a Qt Quick view into which the application library puts
// its interface, shown once that interface is ready to draw.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/window_geometry.h"

class QQmlEngine;
class QQuickView;
class QScreen;
class QWindow;

namespace tallyvane::host {

// What the engine is started with: the data folder beside the program (the application
// library and its assets) and the arguments passed on to the library's entry point.
struct EngineStart {
    QString dataFolder;
    std::vector<std::string> arguments;
};

// The DPI of a monitor in physical pixels per inch (96 at 100 % scaling).
[[nodiscard]] unsigned monitorDpi(const QScreen& screen);

class HostWindow : public QObject {
    Q_OBJECT
public:
    // `windowCreated`, when set, sees the native window before the engine starts in it.
    explicit HostWindow(EngineStart start, std::function<void(QWindow&)> windowCreated = {});
    ~HostWindow() override;

    // Creates the hidden window titled `title` at `logical` (logical pixels, scaled by the DPI
    // of the monitor nearest the origin), loads and starts the application library in it and
    // shows it when the library reports its interface in place, which may come from the event
    // loop. False when the window cannot be created; also false, after writing "Failed to
    // create view controller." to standard error, when the application library cannot be
    // loaded or started; a start that fails later writes the same and ends the event loop
    // with 1.
    [[nodiscard]] bool create(const QString& title, const WindowRect& logical);

    [[nodiscard]] QQuickView* view() const { return view_.get(); }

signals:
    void firstFrameDrawn();

private:
    void libraryStarted(bool started);

    EngineStart start_;
    bool failed_ = false;
    std::function<void(QWindow&)> windowCreated_;
    // Built before the view, so that the interface loads while the view is built; destroyed
    // after it.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickView> view_;
};

}  // namespace tallyvane::host
