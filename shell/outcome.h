// The outcome of a task: its value, or the error it raised.
#pragma once

#include <exception>
#include <utility>
#include <variant>

namespace tallyvane {

template <class T>
class Outcome {
public:
    [[nodiscard]] static Outcome fromValue(T value) { return Outcome(std::move(value)); }
    [[nodiscard]] static Outcome fromError(std::exception_ptr error) { return Outcome(std::move(error)); }

    [[nodiscard]] bool hasValue() const { return state_.index() == 0; }
    // Only when hasValue().
    [[nodiscard]] const T& value() const { return std::get<0>(state_); }
    [[nodiscard]] T& value() { return std::get<0>(state_); }
    // The error raised by the task; null when there is a value.
    [[nodiscard]] std::exception_ptr error() const { return hasValue() ? nullptr : std::get<1>(state_); }

    // The value, or the task's own error thrown again unchanged.
    [[nodiscard]] T take() && {
        if (!hasValue()) std::rethrow_exception(std::get<1>(state_));
        return std::move(std::get<0>(state_));
    }

private:
    explicit Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    explicit Outcome(std::exception_ptr error) : state_(std::in_place_index<1>, std::move(error)) {}

    std::variant<T, std::exception_ptr> state_;
};

}  // namespace tallyvane
