// Names for the file writer's named temporaries, and the register of those in use, which a
// SIGINT or SIGTERM clears before it ends the program.
#pragma once

#include <filesystem>
#include <string>

namespace tallyvane::detail {

// A fresh short name such as ".tallyvane-k3v9q0ta.tmp", short so that it fits in any folder
// where the target's own name fits.
[[nodiscard]] std::string temporaryFileName();

// Holds a name in the register while it lives. Register the name before the file is made, so
// that there is no moment when the file exists unregistered.
class RegisteredTemporary {
public:
    // Throws std::system_error when the name is too long to hold or every place is taken.
    explicit RegisteredTemporary(const std::filesystem::path& name);
    ~RegisteredTemporary();
    RegisteredTemporary(const RegisteredTemporary&) = delete;
    RegisteredTemporary& operator=(const RegisteredTemporary&) = delete;

private:
    std::size_t slot_;
};

// Removes every registered name with `removeName`. For the platform's signal handler: it reads
// only lock-free atomics and fixed buffers, so it is async-signal-safe when `removeName` is.
void removeRegisteredTemporaries(void (*removeName)(const char*)) noexcept;

// Platform half: while any name is registered, SIGINT and SIGTERM first call
// removeRegisteredTemporaries, then take the course they had before. A signal the program
// ignores stays ignored.
void startSignalCleanup();
void stopSignalCleanup();

}  // namespace tallyvane::detail
