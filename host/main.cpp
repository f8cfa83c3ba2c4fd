// The host program outside Windows: the arguments arrive as UTF-8 already.
#include <string>
#include <vector>

#include "host/host_run.h"
#include "host/software_rendering.h"

int main(int argc, char** argv) {
    // Decided once, while this is the only thread: Qt reads its variables as it starts.
    tallyvane::host::chooseRenderingForThisMachine();
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tallyvane::host::runHost(argc, argv, {std::move(arguments), {}});
}
