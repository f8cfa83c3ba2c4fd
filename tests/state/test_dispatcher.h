// A Dispatcher for tests: posted work waits in a queue until the test runs the loop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "shell/platform.h"

namespace tallyvane::testing {

class TestDispatcher : public Dispatcher {
public:
    void post(std::function<void()> work) override {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        posted_.notify_all();
    }

    // Runs the oldest queued work; false when the queue is empty.
    bool runOne() {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return false;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
        return true;
    }

    // Runs queued work, waiting for more, until `finished` holds; false after the time limit.
    bool runUntil(const std::function<bool()>& finished, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!finished()) {
            if (runOne()) continue;
            std::unique_lock lock(mutex_);
            if (!posted_.wait_until(lock, deadline, [this] { return !queue_.empty(); })) return finished();
        }
        return true;
    }

    [[nodiscard]] std::size_t queued() {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace tallyvane::testing
