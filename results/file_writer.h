// Writing an output file (the CSV export, the report, the samples) whole or not at all, without
// harming what is already there: devices and pipes are written in place, links are followed,
// a replaced file keeps its permissions, the payrolls being checked are never written over, and
// no temporary file holding payroll data is left behind.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// A file that could not be written. The sentence names the path and the reason, usually
// "Could not write PATH: REASON."; the reason alone (a phrase such as "Permission denied",
// without a final period) is there for a caller that names the file its own way.
class FileWriteError : public std::runtime_error {
public:
    // The sentence "Could not write PATH: REASON."
    FileWriteError(std::string path, std::string reason);
    FileWriteError(std::string path, std::string reason, const std::string& sentence);

    [[nodiscard]] std::string message() const { return what(); }
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    [[nodiscard]] const std::string& reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// What an output holds. Private payroll data (the CSV export, the report) is written so that a
// new file, and every temporary on the way, is readable by its owner alone (0600); plain content
// (the built-in samples) is created as the umask allows.
enum class FileContent { privateData, plain };

// Writes `bytes` to `path`. A regular file, or a path where nothing is yet, ends up holding
// either its old content or all of the new one (the new content is synced, renamed over the
// target and the folder synced); a replaced file keeps its permission bits, and its owner and
// group where the process may set them. A symbolic link is followed and its target replaced.
// A device, pipe or other file that is not a regular file is opened and written in place.
// `protectedInputs` are the files being read for this output: writing over one of them, under
// any name, is refused with "PATH is one of the payroll files being checked."
// Throws FileWriteError.
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes, FileContent content,
                     const std::vector<std::filesystem::path>& protectedInputs = {});

// Whether two paths name one file: the same file once links are followed (device and inode
// where the system has them), or, where nothing exists yet, the same place.
[[nodiscard]] bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace tallyvane
