#include "import/open_file.h"

namespace tallyvane {

OpenFile openFile(const std::filesystem::path& path, OpenMode mode) {
    // "x": made new or not at all (C11), never opening a file that is already there.
    const char* const modeText = mode == OpenMode::read ? "rb" : mode == OpenMode::write ? "wb" : "wbx";
    return OpenFile(std::fopen(path.c_str(), modeText));
}

void removeFileNamed(const char* name) noexcept { std::remove(name); }

}  // namespace tallyvane
