// The native half of the open-with-default-application service.
#pragma once

#include "shell/qt/app_interface.h"

namespace tallyvane::host {

// The table handed to the application library: QDesktopServices opens the address.
[[nodiscard]] TallyvaneUrlOpener urlLauncherPlugin();

}  // namespace tallyvane::host
