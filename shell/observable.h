// A value whose observers are told when it changes to a different value.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tallyvane {

template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using SubscriptionId = std::size_t;

    explicit Observable(T initial) : value_(std::move(initial)) {}

    [[nodiscard]] const T& get() const { return value_; }

    // Stores the value and calls each observer, in subscription order, when it differs
    // from the present one; setting the same value does nothing.
    void set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        const auto observers = observers_;  // an observer may subscribe or unsubscribe
        for (const auto& [id, observer] : observers) observer(value_);
    }

    SubscriptionId subscribe(Observer observer) {
        observers_.emplace_back(nextId_, std::move(observer));
        return nextId_++;
    }

    void unsubscribe(SubscriptionId id) {
        std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
    }

private:
    T value_;
    std::vector<std::pair<SubscriptionId, Observer>> observers_;
    SubscriptionId nextId_ = 1;
};

}  // namespace tallyvane
