// Switches the background runner's test mode on or off for one scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "shell/background_runner.h"

namespace tallyvane::testing {

class ScopedTestMode {
public:
    explicit ScopedTestMode(bool inline_) {
        if (const char* old = std::getenv(kTestModeVariable)) previous_ = old;
        if (inline_) {
            ::setenv(kTestModeVariable, "1", 1);
        } else {
            ::unsetenv(kTestModeVariable);
        }
    }
    ~ScopedTestMode() {
        if (previous_) {
            ::setenv(kTestModeVariable, previous_->c_str(), 1);
        } else {
            ::unsetenv(kTestModeVariable);
        }
    }
    ScopedTestMode(const ScopedTestMode&) = delete;
    ScopedTestMode& operator=(const ScopedTestMode&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace tallyvane::testing
