// The native half of the open-with-default-application service.
#pragma once

#include "host/app_interface.h"

namespace tallyvane::host {

// The table handed to the application library; the opener behind it lives for the process.
[[nodiscard]] TallyvaneUrlOpener urlLauncherPlugin();

}  // namespace tallyvane::host
