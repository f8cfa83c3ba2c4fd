// Runs posted work on the event loop of the thread that owns the dispatcher.
#pragma once

#include <QObject>

#include "shell/platform.h"

namespace tallyvane {

// Create it on the interface thread; post() may then be called from any thread, as long as
// the dispatcher outlives every thread that posts. Work still queued when the dispatcher is
// destroyed is dropped.
class EventLoopDispatcher final : public QObject, public Dispatcher {
    Q_OBJECT
public:
    explicit EventLoopDispatcher(QObject* parent = nullptr);
    void post(std::function<void()> work) override;
};

}  // namespace tallyvane
