#include "host/windows/console.h"

#include <windows.h>

#include <io.h>
#include <cstdio>
#include <iostream>

namespace tallyvane::host {
namespace {

// Points a standard stream at the new console; when reopening fails, its descriptor becomes
// a copy of standard output's.
void redirect(FILE* stream, int descriptor) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) _dup2(_fileno(stdout), descriptor);
}

}  // namespace

void attachConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!IsDebuggerPresent() || !AllocConsole()) return;
    redirect(stdout, 1);
    redirect(stderr, 2);
    // The C++ stream objects follow the reopened C streams.
    std::ios::sync_with_stdio();
}

}  // namespace tallyvane::host
