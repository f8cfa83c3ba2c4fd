/*
 * Maps the user's app mode to a dark or light title bar and hands the choice to the desktop window
 * manager.
 */
#include "host/windows/title_bar_theme.h"

#include <dwmapi.h>

namespace tallyvane::host {
namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers lack the name.
constexpr DWORD kUseImmersiveDarkMode = 20;

}  // namespace

std::optional<bool> darkTitleBar(AppMode mode) {
    switch (mode) {
        case AppMode::dark: return true;
        case AppMode::light: return false;
        case AppMode::unknown: break;
    }
    return std::nullopt;
}

void applyTitleBarTheme(HWND window) {
    const std::optional<bool> dark = darkTitleBar(currentAppMode());
    // With an unknown mode the window's attribute is left untouched.
    if (!dark) return;
    // The attribute is read as a four-byte BOOL, so a C++ bool will not do.
    const BOOL useDarkMode = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &useDarkMode, sizeof(useDarkMode));
}

}  // namespace tallyvane::host
