// The one place where a saved output (the report or the CSV export) reaches the disk.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// A save that did not happen; reason() says why, for "Could not save the file: " + reason.
class OutputFileError : public std::runtime_error {
public:
    explicit OutputFileError(const std::string& reason) : std::runtime_error(reason) {}
    [[nodiscard]] std::string reason() const { return what(); }
};

// Creates or replaces the file at `path` with exactly `bytes`, whole or not at all; throws
// OutputFileError. `protectedInputs` are the local paths of the files the user picked as
// inputs, which a save must never replace.
void writeOutputFile(const std::string& path, std::string_view bytes, const std::vector<std::string>& protectedInputs);

}  // namespace tallyvane
