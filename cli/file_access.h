// Writing output files whole or not at all.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tallyvane::cli {

// A file that could not be read or written; the sentence names the file and the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& sentence) : std::runtime_error(sentence) {}
};

// Writes the bytes to a temporary file beside the target, syncs it and renames it over the
// target, so the target holds either its old content or all of the new one. Throws FileError.
void writeFileWhole(const std::string& path, std::string_view bytes);

}  // namespace tallyvane::cli
