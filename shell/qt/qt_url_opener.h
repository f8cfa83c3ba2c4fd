// Opens web addresses in the user's default browser.
#pragma once

#include "shell/platform.h"

namespace tallyvane {

class QtUrlOpener final : public UrlOpener {
public:
    void open(const std::string& url) override;
};

}  // namespace tallyvane
