// The host program outside Windows: the arguments arrive as UTF-8 already.
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "host/host_run.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tallyvane::host::runHost(argc, argv, {std::move(arguments), sinceStart, {}});
}
