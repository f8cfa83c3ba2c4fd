// The current user's app mode, dark or light, as Windows' personalisation settings keep it.
#pragma once

#include <windows.h>

namespace tallyvane::host {

enum class AppMode { dark, light, unknown };

// The key of the current user's personalisation settings, under HKEY_CURRENT_USER.
inline constexpr const wchar_t* kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// The DWORD value "AppsUseLightTheme" under root\keyPath: 0 is dark, any other number light.
// A missing key or value, or a value of another type, is unknown.
[[nodiscard]] AppMode readAppMode(HKEY root, const wchar_t* keyPath);

// The app mode the current user has chosen.
[[nodiscard]] AppMode currentAppMode();

}  // namespace tallyvane::host
