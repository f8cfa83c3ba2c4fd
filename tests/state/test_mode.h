// Switches the background runner's test mode on or off for one scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "shell/background_runner.h"
#include "tests/support/environment.h"

namespace tallyvane::testing {

// Sets the runner's environment variable to 1 or clears it, and on destruction puts back what was
// there before, so nested scopes must end in reverse order.
class ScopedTestMode {
public:
    explicit ScopedTestMode(bool inline_) {
        // Copied into a string, because the pointer from getenv may not survive the change below.
        // An unset variable leaves previous_ empty.
        if (const char* old = std::getenv(kTestModeVariable)) previous_ = old;
        if (inline_) {
            setEnvironmentVariable(kTestModeVariable, "1");
        } else {
            clearEnvironmentVariable(kTestModeVariable);
        }
    }
    ~ScopedTestMode() {
        if (previous_) {
            setEnvironmentVariable(kTestModeVariable, previous_->c_str());
        } else {
            clearEnvironmentVariable(kTestModeVariable);
        }
    }
    // A copy would restore the old setting a second time, at the wrong moment.
    ScopedTestMode(const ScopedTestMode&) = delete;
    ScopedTestMode& operator=(const ScopedTestMode&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace tallyvane::testing
