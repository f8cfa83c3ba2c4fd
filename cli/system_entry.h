// What the command takes from the system it starts on: its arguments as UTF-8 text, and
// standard streams that pass the bytes it writes unchanged. system_entry.cpp serves systems
// whose arguments are bytes already; system_entry_windows.cpp serves Windows.
#pragma once

#include <string>
#include <vector>

namespace tallyvane::cli {

// The arguments after the program name, as UTF-8. On Windows they are read as UTF-16 from the
// process's command line (main's argv holds them in the ANSI code page, which loses
// characters); an unpaired surrogate there becomes U+FFFD.
[[nodiscard]] std::vector<std::string> commandArguments(int argc, char** argv);

// Makes standard output and standard error write exactly the bytes given: on Windows they
// would otherwise turn each "\n" into "\r\n".
void useBinaryStandardStreams();

}  // namespace tallyvane::cli
