/*
 * Reads the app mode from a registry DWORD under a key the caller names.
 */
#include "host/windows/app_mode.h"

namespace tallyvane::host {

AppMode readAppMode(HKEY root, const wchar_t* keyPath) {
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS read =
        RegGetValueW(root, keyPath, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    // The type flag makes a value of another type fail here too, before lightTheme is looked at.
    if (read != ERROR_SUCCESS) return AppMode::unknown;
    return lightTheme == 0 ? AppMode::dark : AppMode::light;
}

AppMode currentAppMode() { return readAppMode(HKEY_CURRENT_USER, kPersonalizeKey); }

}  // namespace tallyvane::host
