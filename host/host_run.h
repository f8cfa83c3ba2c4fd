// The host's life from the engine's start to the closing of its window, on every platform.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWindow;

namespace tallyvane::host {

struct HostRun {
    std::vector<std::string> arguments;  // UTF-8, the program name left out
    // Called with the new, hidden window before the engine starts in it (the Windows title bar).
    std::function<void(QWindow&)> windowCreated;
};

// Starts Qt, creates the window "Quenmoor" with the application library in it and runs the
// event loop until the window closes. The exit code: 0 when the window was closed, 1 when the
// window or the engine could not be created.
[[nodiscard]] int runHost(int& argc, char** argv, HostRun run);

}  // namespace tallyvane::host
