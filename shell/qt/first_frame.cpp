#include "shell/qt/first_frame.h"

#include <QQuickWindow>

namespace tallyvane {

FirstFrame::FirstFrame(QObject* parent) : QObject(parent) {}

void FirstFrame::watch(QQuickWindow& window) {
    if (drawn_) return;
    // The window may draw on its render thread; the flag changes on the interface thread.
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (drawn_) return;
            drawn_ = true;
            emit drawnChanged();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace tallyvane
