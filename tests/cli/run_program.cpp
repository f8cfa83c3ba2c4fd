/*
 * Starts the program in a forked child whose output streams go to two files, waits for it to end
 * and reads the files back. The exit code stays -1 when the fork fails or a signal ends the child,
 * and is 127 when the child cannot set up its streams or folder or start the program. The capture
 * folder is named after the calling process, so calls within one process must not overlap.
 */
#include "run_program.h"

#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/file_bytes.h"

namespace tallyvane::testing {

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) {
    // Output goes to files rather than pipes, so a large output cannot stall the child.
    const std::filesystem::path capture =
        std::filesystem::temp_directory_path() / ("tallyvane-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(capture);
    const std::filesystem::path outPath = capture / "out";
    const std::filesystem::path errPath = capture / "err";

    // The entries point into the caller's strings, which outlive the call. execv needs the null
    // pointer to find the end.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The folder changes before execv, so a relative program path is looked up from
        // workingFolder. _exit skips the exit handlers copied from the parent.
        if (in < 0 || out < 0 || err < 0 || ::chdir(workingFolder.c_str()) != 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = fileBytes(outPath);
    run.err = fileBytes(errPath);
    std::filesystem::remove_all(capture);
    return run;
}

}  // namespace tallyvane::testing
