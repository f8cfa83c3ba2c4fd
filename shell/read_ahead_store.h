// A protected store that can start reading a key before anyone asks for it.
#pragma once

#include <map>
#include <memory>

#include "shell/platform.h"

namespace tallyvane {

// A value the program needs at start-up can so be read while other start-up work goes on.
// The first read of such a key takes the early answer, at once or once it comes; later reads
// go to the store again. A write to the key drops an early answer not yet taken, so that no
// read made after a write sees the value from before it.
class ReadAheadStore final : public ProtectedStore {
public:
    explicit ReadAheadStore(ProtectedStore& store) : store_(store) {}

    // Starts reading `key`, unless an early read of it is already waiting to be taken.
    void readAhead(const std::string& key);

    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override;

private:
    struct EarlyRead;
    ProtectedStore& store_;
    std::map<std::string, std::shared_ptr<EarlyRead>> early_;
};

}  // namespace tallyvane
