// Watching a program's window on an X display from outside: when it is mapped, when it shows
// its first frame, and asking it to close as a window manager's close button does.
#pragma once

#include <xcb/xcb.h>

#include <vector>

namespace tallyvane::testing {

class X11WindowWatch {
public:
    // Connects to the display of DISPLAY and watches the top-level windows mapped from now on.
    X11WindowWatch();
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    [[nodiscard]] bool connected() const { return root_ != XCB_WINDOW_NONE; }

    // The next top-level window mapped since the watch began, or XCB_WINDOW_NONE after
    // `timeoutMs` without one.
    [[nodiscard]] xcb_window_t nextMappedWindow(int timeoutMs);

    // Waits until `window` shows a frame of its own: until a few of its pixels differ from
    // what the screen showed there when the watch began (a window that has not drawn yet shows
    // what lies beneath it). False after `timeoutMs`.
    [[nodiscard]] bool waitForDrawn(xcb_window_t window, int timeoutMs);

    // Asks `window` to close (WM_DELETE_WINDOW), as a window manager's close button does.
    void requestClose(xcb_window_t window);

private:
    struct Pixel {
        int x;
        int y;
        uint32_t value;
    };
    [[nodiscard]] xcb_get_image_cookie_t pixelRequest(xcb_drawable_t drawable, int x, int y);
    [[nodiscard]] uint32_t pixelAnswer(xcb_get_image_cookie_t request);
    [[nodiscard]] xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<Pixel> screenAtStart_;  // a grid over the whole screen
};

}  // namespace tallyvane::testing
