// A dark or light title bar for a window, following the current user's app mode.
#pragma once

#include <windows.h>

#include <optional>

#include "host/windows/app_mode.h"

namespace tallyvane::host {

// Whether the title bar is to be dark in the mode; none when the mode is unknown, so that the
// title bar keeps the system's default look.
[[nodiscard]] std::optional<bool> darkTitleBar(AppMode mode);

// Reads the current user's app mode and sets the window's immersive dark mode to match.
void applyTitleBarTheme(HWND window);

}  // namespace tallyvane::host
