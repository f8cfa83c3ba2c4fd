/*
 * Works out the path from a typed name; typedSavePath() takes the place from typedPlace() and at
 * most adds an extension.
 */
#include "results/save_target.h"

#include <string>

#include "import/open_file.h"
#include "import/white_space.h"

namespace tallyvane {

std::filesystem::path typedPlace(const std::filesystem::path& folder, std::string_view typedName) {
    const std::string name(trimWhiteSpace(typedName));
    if (name.empty()) return {};
    const std::filesystem::path typed = pathFromUtf8(name);
    // Folds "." and ".." by text alone: "../b" typed in /home/a gives /home/b.
    return (typed.is_absolute() ? typed : folder / typed).lexically_normal();
}

std::filesystem::path typedSavePath(const std::filesystem::path& folder, std::string_view typedName,
                                    std::string_view extension) {
    std::filesystem::path path = typedPlace(folder, typedName);
    // "docs/" has no file name and stays a folder. A leading dot starts no extension, so ".notes"
    // becomes ".notes.csv", while "changes." counts as having one and stays.
    if (path.empty() || !path.has_filename() || extension.empty() || path.has_extension()) return path;
    // Without an extension of its own, replacing the extension adds "." and this one.
    path.replace_extension(pathFromUtf8(extension));
    return path;
}

}  // namespace tallyvane
