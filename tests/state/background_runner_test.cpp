// The background runner: where tasks run, overlapping calls, and errors passing through.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>

#include "core/analysis_error.h"
#include "import/import_error.h"
#include "shell/background_runner.h"
#include "test_dispatcher.h"
#include "test_mode.h"

namespace tallyvane {
namespace {

using testing::ScopedTestMode;
using testing::TestDispatcher;

// Carries the worker's thread id out of the task, so that a test can compare it with its own
// thread.
struct Ran {
    std::thread::id thread;
    std::string text;
};

TEST(BackgroundRunner, TestModeRunsTheTaskOnTheCallingThreadAndDeliversThroughTheLoop) {
    ScopedTestMode testMode(true);
    TestDispatcher dispatcher;
    bool taskRan = false;
    std::optional<Outcome<Ran>> delivered;
    runInBackground(
        dispatcher,
        [&taskRan] {
            taskRan = true;
            return Ran{std::this_thread::get_id(), "read"};
        },
        [&](Outcome<Ran> outcome) { delivered = std::move(outcome); });

    // Both checks stand before the loop is run: the task has already finished, while its outcome
    // is still queued in the dispatcher.
    EXPECT_TRUE(taskRan) << "the task runs inside the call";
    EXPECT_FALSE(delivered) << "the outcome waits for the loop";
    ASSERT_TRUE(dispatcher.runUntil([&] { return delivered.has_value(); }));
    ASSERT_TRUE(delivered->hasValue());
    EXPECT_EQ(delivered->value().thread, std::this_thread::get_id());
    EXPECT_EQ(delivered->value().text, "read");
}

TEST(BackgroundRunner, NormalModeRunsTheTaskOnAWorker) {
    ScopedTestMode testMode(false);
    TestDispatcher dispatcher;
    std::optional<Outcome<Ran>> delivered;
    runInBackground(
        dispatcher,
        [] {
            return Ran{std::this_thread::get_id(), "read"};
        },
        [&](Outcome<Ran> outcome) { delivered = std::move(outcome); });

    // The callback writes to locals of this test, so the loop is run here until it has been
    // called.
    ASSERT_TRUE(dispatcher.runUntil([&] { return delivered.has_value(); }));
    ASSERT_TRUE(delivered->hasValue());
    EXPECT_NE(delivered->value().thread, std::this_thread::get_id());
}

// Each task waits until both have started, so the two can only finish if they run at once.
TEST(BackgroundRunner, TwoOverlappingCallsBothCompleteWithTheirOwnResults) {
    ScopedTestMode testMode(false);
    TestDispatcher dispatcher;
    // The counter is shared by value with both tasks, so it stays alive for a worker that is still
    // running if the test ends early.
    auto started = std::make_shared<std::atomic<int>>(0);
    auto task = [started](int id) {
        return [started, id] {
            started->fetch_add(1);
            // The time limit keeps a failure from hanging. If the calls ran one after the other,
            // the first task would see a count of 1 for ten seconds and then return false.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (started->load() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            // The id shows that each callback got its own task's result, the flag that both tasks
            // had started. The count does not go down, so once it is 2 both tasks read 2.
            return std::make_pair(id, started->load() == 2);
        };
    };
    std::optional<Outcome<std::pair<int, bool>>> first;
    std::optional<Outcome<std::pair<int, bool>>> second;
    runInBackground(dispatcher, task(1), [&](Outcome<std::pair<int, bool>> outcome) { first = std::move(outcome); });
    runInBackground(dispatcher, task(2), [&](Outcome<std::pair<int, bool>> outcome) { second = std::move(outcome); });

    ASSERT_TRUE(dispatcher.runUntil([&] { return first && second; }));
    ASSERT_TRUE(first->hasValue());
    ASSERT_TRUE(second->hasValue());
    EXPECT_EQ(first->value(), std::make_pair(1, true));
    EXPECT_EQ(second->value(), std::make_pair(2, true));
}

// The caller sees the task's own error: same type, same sentence.
TEST(BackgroundRunner, ErrorsReachTheCallerUnchangedInBothModes) {
    struct Case {
        const char* name;
        std::function<int()> task;
        // `std::type_info` cannot be copied, so the table keeps a `std::type_index`, which can be
        // copied and compared.
        std::type_index type;
        std::string message;
    };
    const Case cases[] = {
        {"import error", []() -> int { throw ImportError("The file is empty."); }, typeid(ImportError),
         "The file is empty."},
        {"analysis error", []() -> int { throw AnalysisError("Add the previous payroll first."); },
         typeid(AnalysisError), "Add the previous payroll first."},
        {"other failure", []() -> int { throw std::out_of_range("row 7 is missing"); }, typeid(std::out_of_range),
         "row 7 is missing"},
    };
    // The same errors go through both paths: thrown on the calling thread in test mode and on a
    // worker otherwise.
    for (const bool inlineMode : {true, false}) {
        for (const auto& c : cases) {
            const std::string row = std::string(c.name) + (inlineMode ? " (test mode)" : " (worker)");
            ScopedTestMode testMode(inlineMode);
            TestDispatcher dispatcher;
            std::optional<Outcome<int>> delivered;
            runInBackground(dispatcher, c.task, [&](Outcome<int> outcome) { delivered = std::move(outcome); });
            ASSERT_TRUE(dispatcher.runUntil([&] { return delivered.has_value(); })) << row;
            ASSERT_FALSE(delivered->hasValue()) << row;
            // The error is stored in the outcome and comes out when the value is taken. `take()`
            // needs an rvalue, hence the move, and its result is of no interest here.
            try {
                (void)std::move(*delivered).take();
                ADD_FAILURE() << row << ": take() did not throw";
            } catch (const std::exception& e) {
                // `typeid` of a reference to a polymorphic class gives the type of the object
                // thrown. An error copied into a base class on its way would fail here even with
                // its message intact.
                EXPECT_EQ(std::type_index(typeid(e)), c.type) << row;
                EXPECT_EQ(e.what(), c.message) << row;
            }
        }
    }
}

// The variable is read on every call, not once.
TEST(BackgroundRunner, TestModeIsReadOnEachCall) {
    TestDispatcher dispatcher;
    std::thread::id ranOn;
    // Both modes run in one test, so a mode remembered from the first call would make the second
    // one run on the wrong thread.
    for (const bool inlineMode : {false, true}) {
        ScopedTestMode testMode(inlineMode);
        bool done = false;
        runInBackground(
            dispatcher, [] { return std::this_thread::get_id(); },
            [&](Outcome<std::thread::id> outcome) {
                ranOn = outcome.value();
                done = true;
            });
        ASSERT_TRUE(dispatcher.runUntil([&] { return done; }));
        // The two sides must agree: the same thread in test mode, another thread in normal mode.
        EXPECT_EQ(ranOn == std::this_thread::get_id(), inlineMode) << (inlineMode ? "test mode" : "normal mode");
    }
}

}  // namespace
}  // namespace tallyvane
