// The host window's first place and size: given in logical pixels (96 per inch), created
// in the physical pixels of the monitor it opens on.
#pragma once

namespace tallyvane::host {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

inline constexpr unsigned kLogicalDotsPerInch = 96;
// Origin (10, 10), 1280 x 720.
inline constexpr WindowRect kFirstWindowRect{10, 10, 1280, 720};

// The monitor's scale factor: its DPI over 96 (1.5 at 144 DPI).
[[nodiscard]] double scaleFactor(unsigned monitorDpi);

// Each of x, y, width and height multiplied by the scale factor and truncated towards zero:
// at 144 DPI the first window is (15, 15) with 1920 x 1080.
[[nodiscard]] WindowRect toPhysicalPixels(const WindowRect& logical, unsigned monitorDpi);

}  // namespace tallyvane::host
