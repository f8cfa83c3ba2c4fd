// Whether the window has drawn its first frame. What the first screen does not show waits for
// it (the results page, the update check), so that the first frame comes sooner. QML reaches
// the program's one object as the singleton `FirstFrame`.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "shell/qt/base/program_singleton.h"

class QQuickWindow;

namespace tallyvane {

class FirstFrame : public QObject, public ProgramSingleton<FirstFrame> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    explicit FirstFrame(QObject* parent);

    [[nodiscard]] bool drawn() const { return drawn_; }

    // `drawn` turns true, on this object's thread, after `window` has drawn its next frame.
    void watch(QQuickWindow& window);

signals:
    void drawnChanged();

private:
    bool drawn_ = false;
};

}  // namespace tallyvane
