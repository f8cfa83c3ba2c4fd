// A result that several askers share: pending until finished once, then fixed.
//
// Interface thread only. Continuations registered before the result is finished run when
// it is, in registration order; one registered afterwards runs at once.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tallyvane {

template <class T>
class SharedResult {
public:
    using Continuation = std::function<void(const T&)>;

    [[nodiscard]] bool finished() const { return value_.has_value(); }
    // Only when finished().
    [[nodiscard]] const T& value() const { return *value_; }

    void then(Continuation continuation) {
        if (value_) {
            continuation(*value_);
        } else {
            waiting_.push_back(std::move(continuation));
        }
    }

    // Fixes the result and runs the waiting continuations; a second call is ignored.
    void finish(T value) {
        if (value_) return;
        value_ = std::move(value);
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& continuation : waiting) continuation(*value_);
    }

private:
    std::optional<T> value_;
    std::vector<Continuation> waiting_;
};

}  // namespace tallyvane
