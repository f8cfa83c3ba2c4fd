// How Qt Quick is told to draw cheaply when OpenGL can only run on the processor.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tallyvane::host {

// One of Qt's environment variables and the value the host gives it.
struct EnvironmentSetting {
    std::string_view name;
    std::string_view value;
};

// The settings under which Qt Quick draws more cheaply with OpenGL on the processor (no
// graphics device: virtual machines, remote desktops, a virtual display), or none when
// `hasGraphicsDevice` and LIBGL_ALWAYS_SOFTWARE does not ask for the software driver anyway:
// - the basic render loop, which draws on the interface thread: a render thread there only
//   competes with the interface thread for the same cores, and starting it costs the first
//   frame more than it saves; Qt's check whether the driver is safe for a render thread (a
//   throwaway OpenGL context) is then moot and skipped;
// - greyscale text: the sub-pixel text shader samples each glyph five times for every pixel;
// - a texture atlas of 512 x 512, which holds the interface's few small icons, where Qt's
//   default of 2048 x 1024 takes some 25 ms to set up before the first frame.
// A variable that `isSet` says the user's environment names keeps its value; the atlas's
// width and height stand or fall together.
//
// Qt reads these variables as it starts; the host sets them in `main`, before Qt or any
// other thread runs, and never changes them afterwards.
[[nodiscard]] std::vector<EnvironmentSetting> softwareRenderingSettings(
    bool hasGraphicsDevice, const std::function<bool(std::string_view name)>& isSet);

// Sets softwareRenderingSettings for this machine in the environment (a graphics device is a
// DRM device or NVIDIA's own; on Windows any device but Wine's). For `main`, while it is the
// only thread.
void chooseRenderingForThisMachine();

}  // namespace tallyvane::host
