// The whole `tallyvane` program behind main: parse, run, and map failures to exit codes.
#pragma once

#include <string>
#include <vector>

namespace tallyvane::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read, checked or written
inline constexpr int kExitUsage = 2;

// Runs the command given by the arguments (without the program name).
[[nodiscard]] int runCommandLine(const std::vector<std::string>& arguments);

}  // namespace tallyvane::cli
