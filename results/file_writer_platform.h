// The file writer's inside: the common part (file_writer.cpp) and the platform half chosen by
// the build (file_writer_posix.cpp or file_writer_portable.cpp). Failures inside are thrown as
// std::system_error; writeOutputFile turns them into FileWriteError for the caller's path.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "results/file_writer.h"

namespace tallyvane::detail {

// How a replacing write gets its temporary file. The named one is what systems without unnamed
// temporaries use; tests choose it to cover that road.
enum class TemporaryKind { unnamedWhereOffered, named };

// writeOutputFile with the kind of temporary chosen.
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes, FileContent content,
                     const std::vector<std::filesystem::path>& protectedInputs, TemporaryKind kind);

// The file a path leads to once every symbolic link at its end is followed; where the last link
// leads nowhere, the path where that file would be. Throws std::system_error when links loop.
[[nodiscard]] std::filesystem::path followLinks(std::filesystem::path path);

// Platform half. Writes in place when the path names an existing file that is not a regular
// file, else replaces the file the path leads to.
void writeFile(const std::filesystem::path& path, std::string_view bytes, FileContent content, TemporaryKind kind);

// Platform half. Whether two existing files are one; none when either cannot be examined.
[[nodiscard]] std::optional<bool> sameExistingFile(const std::filesystem::path& first,
                                                   const std::filesystem::path& second);

// Platform half. Whether a replacing write in this folder can use an unnamed temporary, which
// not even SIGKILL can leave behind.
[[nodiscard]] bool unnamedTemporariesOffered(const std::filesystem::path& folder);

}  // namespace tallyvane::detail
