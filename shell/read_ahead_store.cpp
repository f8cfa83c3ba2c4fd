#include "shell/read_ahead_store.h"

#include <utility>

namespace tallyvane {

using ReadDone = std::function<void(std::optional<std::string>)>;

struct ReadAheadStore::EarlyRead {
    bool answered = false;
    std::optional<std::string> value;
    ReadDone taker;  // the read that took this one before its answer came
};

void ReadAheadStore::readAhead(const std::string& key) {
    if (early_.contains(key)) return;
    auto early = std::make_shared<EarlyRead>();
    early_[key] = early;
    // Holds the early read, not the store: the answer may come after the store is gone.
    store_.read(key, [early](std::optional<std::string> value) {
        early->answered = true;
        early->value = std::move(value);
        if (early->taker) std::exchange(early->taker, nullptr)(early->value);
    });
}

void ReadAheadStore::read(const std::string& key, ReadDone done) {
    const auto found = early_.find(key);
    if (found == early_.end()) {
        store_.read(key, std::move(done));
        return;
    }
    const std::shared_ptr<EarlyRead> early = found->second;
    early_.erase(found);
    if (early->answered) {
        done(early->value);
    } else {
        early->taker = std::move(done);
    }
}

void ReadAheadStore::write(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    early_.erase(key);
    store_.write(key, value, std::move(done));
}

}  // namespace tallyvane
