// A value whose observers are told when it changes to a different value.
#pragma once

#include <utility>

#include "shell/observer_list.h"

namespace tallyvane {

template <class T>
class Observable {
public:
    using Observer = typename ObserverList<const T&>::Observer;
    using SubscriptionId = typename ObserverList<const T&>::Id;

    explicit Observable(T initial) : value_(std::move(initial)) {}

    [[nodiscard]] const T& get() const { return value_; }

    // Stores the value and calls each observer, in subscription order, when it differs
    // from the present one; setting the same value does nothing.
    void set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        observers_.notifyAll(value_);
    }

    SubscriptionId subscribe(Observer observer) { return observers_.add(std::move(observer)); }
    void unsubscribe(SubscriptionId id) { observers_.remove(id); }

private:
    T value_;
    ObserverList<const T&> observers_;
};

}  // namespace tallyvane
