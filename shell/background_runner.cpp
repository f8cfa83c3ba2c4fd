#include "shell/background_runner.h"

#include <cstdlib>

namespace tallyvane {

bool testModeEnabled() { return std::getenv(kTestModeVariable) != nullptr; }

namespace detail {

WorkerHandle::~WorkerHandle() {
    if (!thread_.joinable()) return;
    // The last owner can be the worker itself when its delivery was dropped unrun.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

void WorkerHandle::start(std::function<void()> body) { thread_ = std::thread(std::move(body)); }

}  // namespace detail
}  // namespace tallyvane
