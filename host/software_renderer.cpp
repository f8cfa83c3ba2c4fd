#include "host/software_renderer.h"

#include <array>

namespace tallyvane::host {

bool isSoftwareRenderer(std::string_view glRenderer) {
    // As the drivers name themselves, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    constexpr std::array<std::string_view, 4> kAnywhere{"llvmpipe", "softpipe", "Software Rasterizer", "GDI Generic"};
    for (const std::string_view name : kAnywhere) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    // OpenSWR: "SWR (LLVM 12.0.0, 256 bits)".
    return glRenderer.starts_with("SWR ");
}

}  // namespace tallyvane::host
