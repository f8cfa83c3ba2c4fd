// Where a save goes when the user types a name in a save dialog.
#pragma once

#include <filesystem>
#include <string_view>

namespace tallyvane {

// The file that `typedName` names: trimmed of white space, taken as it stands when it is an
// absolute path and inside `folder` otherwise, with "." + `extension` added when its last part
// has no extension of its own ("changes" in /home/a gives /home/a/changes.csv; "changes.txt"
// stays). An empty name gives an empty path; an empty extension adds nothing.
[[nodiscard]] std::filesystem::path typedSavePath(const std::filesystem::path& folder, std::string_view typedName,
                                                  std::string_view extension);

// The same without the extension: the place the name stands for, which may be a folder to open.
[[nodiscard]] std::filesystem::path typedPlace(const std::filesystem::path& folder, std::string_view typedName);

}  // namespace tallyvane
