// Telling an OpenGL driver that draws on the processor from one that has a graphics card.
#pragma once

#include <string_view>

namespace tallyvane::host {

// Whether `glRenderer`, an OpenGL GL_RENDERER string, names a renderer that draws on the
// processor: Mesa's llvmpipe, softpipe, swrast and SWR, and Windows' GDI Generic.
[[nodiscard]] bool isSoftwareRenderer(std::string_view glRenderer);

}  // namespace tallyvane::host
