#include "shell/qt/event_loop_dispatcher.h"

#include <utility>

namespace tallyvane {

EventLoopDispatcher::EventLoopDispatcher(QObject* parent) : QObject(parent) {}

void EventLoopDispatcher::post(std::function<void()> work) {
    // A queued call is an event for this object, delivered by the loop of the thread it lives
    // in; posting events is thread-safe.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

}  // namespace tallyvane
