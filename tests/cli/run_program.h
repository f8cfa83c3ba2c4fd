// Runs the built `tallyvane` program and collects what it printed and how it ended.
#pragma once

#include <string>
#include <vector>

namespace tallyvane::testing {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` in `workingFolder`, standard input empty.
[[nodiscard]] ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::string& workingFolder);

}  // namespace tallyvane::testing
