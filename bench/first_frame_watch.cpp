// Times a program's start from outside: from starting it to its window's first frame on the X
// display of DISPLAY (a window that has not drawn yet shows the screen beneath it). Prints
// the milliseconds, then ends the program.
//   tallyvane_bench_first_frame <program> [arguments...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "tests/support/x11_window_watch.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tallyvane_bench_first_frame <program> [arguments...]\n");
        return 2;
    }
    constexpr int kWaitMs = 60000;
    tallyvane::testing::X11WindowWatch watch;
    if (!watch.connected()) {
        std::fprintf(stderr, "tallyvane_bench_first_frame: no X display\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const xcb_window_t window = watch.nextMappedWindow(kWaitMs);
    const bool drawn = window != XCB_WINDOW_NONE && watch.waitForDrawn(window, kWaitMs);
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    if (!drawn) {
        std::fprintf(stderr, "tallyvane_bench_first_frame: %s drew no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", elapsed);
    return 0;
}
