// Keeps the host window's title bar in the system's app mode while the program runs.
#pragma once

#include <windows.h>
#include <QAbstractNativeEventFilter>

namespace tallyvane::host {

// Applies the title bar theme again to its window on WM_DWMCOLORIZATIONCOLORCHANGED.
class TitleBarThemeFilter final : public QAbstractNativeEventFilter {
public:
    explicit TitleBarThemeFilter(HWND window) : window_(window) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HWND window_;
};

}  // namespace tallyvane::host
