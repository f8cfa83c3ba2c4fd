// File names held as UTF-8 text, and C streams opened by a path's own characters. On Windows
// that means the wide name: the narrow functions there take the ANSI code page, which cannot
// spell most names. open_file.cpp serves systems whose names are bytes; open_file_windows.cpp
// serves Windows.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tallyvane {

// The path that UTF-8 text names (on POSIX systems: the same bytes).
[[nodiscard]] inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// A path as UTF-8 text, for messages and for the command's arguments.
[[nodiscard]] inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

enum class OpenMode {
    read,       // binary, from the start
    write,      // binary, the file made or emptied
    createNew,  // binary, for writing; fails when something is already there under the name
};

// The open file, or null with errno set.
[[nodiscard]] OpenFile openFile(const std::filesystem::path& path, OpenMode mode);

// Removes the file named `name`, spelt as path::string() spells it (UTF-8 on Windows), without
// allocating: a signal handler may call it. Does nothing when the name is too long to convert.
void removeFileNamed(const char* name) noexcept;

}  // namespace tallyvane
