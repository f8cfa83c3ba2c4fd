// Callbacks told of a change, in the order they were added.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tallyvane {

template <class... Args>
class ObserverList {
public:
    using Observer = std::function<void(Args...)>;
    using Id = std::size_t;

    Id add(Observer observer) {
        observers_.emplace_back(nextId_, std::move(observer));
        return nextId_++;
    }

    void remove(Id id) {
        std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
    }

    // Calls every observer present when the call starts, in the order they were added.
    void notifyAll(Args... args) const {
        const auto observers = observers_;  // an observer may add or remove observers
        for (const auto& [id, observer] : observers) observer(args...);
    }

private:
    std::vector<std::pair<Id, Observer>> observers_;
    Id nextId_ = 1;
};

}  // namespace tallyvane
