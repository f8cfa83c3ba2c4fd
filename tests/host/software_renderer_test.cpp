// Which OpenGL renderers the host counts as drawing on the processor.
#include <gtest/gtest.h>

#include "host/software_renderer.h"

namespace tallyvane::host {
namespace {

// Checks isSoftwareRenderer against renderer names of processor drivers and of graphics cards.
TEST(SoftwareRenderer, TellsProcessorDriversFromGraphicsCards) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // Part of a name is not enough: the AMD row mentions LLVM and still counts as a card, and the
    // "SWRAST-like" row has SWR in it twice without counting as software. An empty name counts as
    // not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) Software Rasterizer", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
        {"virgl (Intel(R) UHD Graphics 620)", false},
        {"SWRAST-like but not SWR", false},
        {"", false},
    };
    for (const Case& row : cases) EXPECT_EQ(isSoftwareRenderer(row.renderer), row.software) << row.renderer;
}

}  // namespace
}  // namespace tallyvane::host
