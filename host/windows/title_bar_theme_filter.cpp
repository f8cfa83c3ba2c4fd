/*
 * Watches native messages and applies the theme again when the colorization message reaches its
 * own window.
 */
#include "host/windows/title_bar_theme_filter.h"

#include <QByteArray>

#include "host/windows/title_bar_theme.h"

namespace tallyvane::host {

bool TitleBarThemeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The cast below relies on this event type, for which Qt passes a MSG.
    if (eventType != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->hwnd == window_ && msg->message == WM_DWMCOLORIZATIONCOLORCHANGED) applyTitleBarTheme(window_);
    return false;  // Qt handles the message as well
}

}  // namespace tallyvane::host
