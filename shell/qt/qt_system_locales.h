// The system's preferred interface languages, as Qt reports them.
#pragma once

#include "shell/platform.h"

namespace tallyvane {

class QtSystemLocales final : public SystemLocales {
public:
    [[nodiscard]] std::vector<std::string> preferredLocales() override;
};

}  // namespace tallyvane
