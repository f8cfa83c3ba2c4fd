/*
 * Follows another program's window through xcb, using only what the X server reports. The
 * constructor subscribes to window events on the root and samples a grid of screen pixels, so the
 * watch must exist before the program maps its window. nextMappedWindow then yields the window id,
 * waitForDrawn compares the window's pixels with the sampled ones, and requestClose sends the
 * close message. All of them share one connection.
 */
#include "tests/support/x11_window_watch.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace tallyvane::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The distance between the points looked at, in pixels.
constexpr int kGridStep = 80;

// Never negative, because poll takes a negative timeout as "wait without limit". Less than a full
// millisecond counts as 0.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

X11WindowWatch::X11WindowWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    // Leaves root_ at XCB_WINDOW_NONE, which is what connected() tests.
    if (xcb_connection_has_error(connection_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (!screen) return;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
    root_ = screen->root;
    std::vector<xcb_get_image_cookie_t> requests;
    // Points lie at the centres of 80-pixel cells: 40, 120, 200 and so on. A 1920 by 1080 screen
    // gives 24 columns and 13 rows, 312 points.
    for (int y = kGridStep / 2; y < screen->height_in_pixels; y += kGridStep) {
        for (int x = kGridStep / 2; x < screen->width_in_pixels; x += kGridStep) {
            screenAtStart_.push_back({x, y, 0});
            requests.push_back(pixelRequest(root_, x, y));
        }
    }
    // Answers are read only after all requests are queued, which avoids a round trip per point;
    // both vectors share the same index.
    for (size_t i = 0; i < requests.size(); ++i) screenAtStart_[i].value = pixelAnswer(requests[i]);
}

// xcb_connect returns an object even when it fails, and that too must be released here.
X11WindowWatch::~X11WindowWatch() { xcb_disconnect(connection_); }

xcb_get_image_cookie_t X11WindowWatch::pixelRequest(xcb_drawable_t drawable, int x, int y) {
    return xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<int16_t>(x),
                         static_cast<int16_t>(y), 1, 1, ~0u);
}

// The value is the raw pixel as the server sent it, at most 4 bytes, good only for comparing with
// others. Without a reply it is 0.
uint32_t X11WindowWatch::pixelAnswer(xcb_get_image_cookie_t request) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, request, nullptr);
    uint32_t value = 0;
    if (reply) {
        const int length = xcb_get_image_data_length(reply);
        std::memcpy(&value, xcb_get_image_data(reply), static_cast<size_t>(length < 4 ? length : 4));
    }
    std::free(reply);
    return value;
}

xcb_window_t X11WindowWatch::nextMappedWindow(int timeoutMs) {
    if (!connected()) return XCB_WINDOW_NONE;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
        // Events xcb has already read must be drained before poll, which sees only unread bytes on
        // the socket. Events behind the returned one stay queued for the next call.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            xcb_window_t mapped = XCB_WINDOW_NONE;
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Override-redirect windows, such as menus and tooltips, bypass the window manager
                // and are skipped.
                if (map->event == root_ && !map->override_redirect) mapped = map->window;
            }
            std::free(event);
            if (mapped != XCB_WINDOW_NONE) return mapped;
        }
        if (xcb_connection_has_error(connection_) || millisecondsLeft(deadline) == 0) return XCB_WINDOW_NONE;
        (void)poll(&descriptor, 1, millisecondsLeft(deadline));
    }
}

bool X11WindowWatch::waitForDrawn(xcb_window_t window, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!geometry) return false;
    const int left = geometry->x, top = geometry->y, width = geometry->width, height = geometry->height;
    std::free(geometry);
    std::vector<Pixel> inside;
    for (const Pixel& point : screenAtStart_) {
        if (point.x >= left && point.x < left + width && point.y >= top && point.y < top + height) {
            // Turns the screen point into window coordinates: (200, 120) in a window at (150, 100)
            // becomes (50, 20).
            inside.push_back({point.x - left, point.y - top, point.value});
        }
    }
    // A frame of the program's own changes most of what lay beneath; a few points may
    // happen to keep their colour.
    const size_t enough = inside.size() / 2 + 1;
    std::vector<xcb_get_image_cookie_t> requests(inside.size());
    do {
        // All asked at once, then all answers read: one round trip to the server.
        for (size_t i = 0; i < inside.size(); ++i) requests[i] = pixelRequest(window, inside[i].x, inside[i].y);
        size_t changed = 0;
        for (size_t i = 0; i < inside.size(); ++i) {
            if (pixelAnswer(requests[i]) != inside[i].value) ++changed;
        }
        // More than half must differ: 6 of 10 points. With no grid point inside, one change is
        // still required, so the wait ends in false.
        if (changed >= enough) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (millisecondsLeft(deadline) > 0 && !xcb_connection_has_error(connection_));
    return false;
}

xcb_atom_t X11WindowWatch::atom(const char* name) {
    // The 0 lets the server create the atom if it does not exist yet.
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

void X11WindowWatch::requestClose(xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    // The ICCCM form of a close request: type WM_PROTOCOLS, with WM_DELETE_WINDOW as the first
    // data item. The program may still decline it.
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // No reply is awaited after sending, so without the flush the message could stay in the output
    // buffer.
    xcb_flush(connection_);
}

}  // namespace tallyvane::testing
