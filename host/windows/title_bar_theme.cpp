#include "host/windows/title_bar_theme.h"

#include <dwmapi.h>

namespace tallyvane::host {
namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers lack the name.
constexpr DWORD kUseImmersiveDarkMode = 20;

}  // namespace

void applyTitleBarTheme(HWND window) {
    DWORD lightTheme = 1;
    DWORD size = sizeof(lightTheme);
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    if (read != ERROR_SUCCESS) return;
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

bool TitleBarThemeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->hwnd == window_ && msg->message == WM_DWMCOLORIZATIONCOLORCHANGED) applyTitleBarTheme(window_);
    return false;  // Qt handles the message as well
}

}  // namespace tallyvane::host
