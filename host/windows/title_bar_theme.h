// A dark or light title bar for the host's window, following the system's app mode, applied
// when the window is created and again whenever the system's colours change.
#pragma once

#include <QAbstractNativeEventFilter>
#include <windows.h>

namespace tallyvane::host {

// Reads "AppsUseLightTheme" and sets the window's immersive dark mode to match; when the value
// cannot be read the title bar keeps the system's default look.
void applyTitleBarTheme(HWND window);

// Applies the theme again to its window on WM_DWMCOLORIZATIONCOLORCHANGED.
class TitleBarThemeFilter final : public QAbstractNativeEventFilter {
public:
    explicit TitleBarThemeFilter(HWND window) : window_(window) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HWND window_;
};

}  // namespace tallyvane::host
