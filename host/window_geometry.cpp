#include "host/window_geometry.h"

namespace tallyvane::host {
namespace {

[[nodiscard]] int scaled(int logical, double factor) {
    // The conversion truncates towards zero, also for a negative origin on a left monitor.
    return static_cast<int>(logical * factor);
}

}  // namespace

double scaleFactor(unsigned monitorDpi) { return monitorDpi / static_cast<double>(kLogicalDotsPerInch); }

WindowRect toPhysicalPixels(const WindowRect& logical, unsigned monitorDpi) {
    const double factor = scaleFactor(monitorDpi);
    return {scaled(logical.x, factor), scaled(logical.y, factor), scaled(logical.width, factor),
            scaled(logical.height, factor)};
}

}  // namespace tallyvane::host
