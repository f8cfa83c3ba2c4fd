// Runs one slow task (reading a file, running the analysis) off the interface thread.
//
// Each call starts its own worker thread; the task is copied into it when handed over, so
// the worker shares nothing with the caller. The outcome, the task's value or the error it
// raised (unchanged), is posted back through the Dispatcher and handed to `done` on the
// interface thread. When the environment variable TALLYVANE_TEST_MODE is present (read on
// each call) the task runs inline on the calling thread instead; `done` is still posted, so
// it never runs inside the call in either mode.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#include "shell/outcome.h"
#include "shell/platform.h"

namespace tallyvane {

inline constexpr const char* kTestModeVariable = "TALLYVANE_TEST_MODE";

// Whether the test-mode variable is present in the process environment now.
[[nodiscard]] bool testModeEnabled();

namespace detail {

// Owns a worker thread until its outcome has been delivered; joins it then (the worker has
// nothing left to do but return), so no worker outlives the delivery of its outcome.
class WorkerHandle {
public:
    WorkerHandle() = default;
    WorkerHandle(const WorkerHandle&) = delete;
    WorkerHandle& operator=(const WorkerHandle&) = delete;
    ~WorkerHandle();
    void start(std::function<void()> body);

private:
    std::thread thread_;
};

template <class R, class Task>
[[nodiscard]] Outcome<R> runCapturing(Task& task) {
    try {
        return Outcome<R>::fromValue(task());
    } catch (...) {
        return Outcome<R>::fromError(std::current_exception());
    }
}

}  // namespace detail

// Runs `task` (no arguments, returns R) in the background and hands its outcome to `done`
// on the interface thread. Call on the interface thread.
template <class Task, class R = std::invoke_result_t<Task&>>
void runInBackground(Dispatcher& dispatcher, Task task, std::type_identity_t<std::function<void(Outcome<R>)>> done) {
    // A task may carry only data that can be copied to a worker; the compiler proves it
    // here, for both modes alike, so no copy can fail at run time.
    static_assert(std::is_copy_constructible_v<Task>, "a background task must be copyable");
    static_assert(std::is_copy_constructible_v<R>, "a background task's result must be copyable");

    if (testModeEnabled()) {
        auto outcome = detail::runCapturing<R>(task);
        dispatcher.post([done = std::move(done), outcome = std::move(outcome)]() mutable { done(std::move(outcome)); });
        return;
    }

    auto handle = std::make_shared<detail::WorkerHandle>();
    handle->start([&dispatcher, handle, task = std::move(task), done = std::move(done)]() mutable {
        // The task and everything it carries end here, on the worker, before delivery.
        auto outcome = [&] {
            Task own = std::move(task);
            return detail::runCapturing<R>(own);
        }();
        dispatcher.post([handle = std::move(handle), done = std::move(done), outcome = std::move(outcome)]() mutable {
            done(std::move(outcome));
        });
    });
}

}  // namespace tallyvane
