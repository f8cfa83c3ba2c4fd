// The console of a Windows GUI program: the parent's when it was started from one, a new one
// under a debugger, else none.
#pragma once

namespace tallyvane::host {

// Attaches to the parent process's console. When there is none and a debugger is present,
// opens a new console and points standard output and standard error at it.
void attachConsole();

}  // namespace tallyvane::host
