#include "results/file_writer.h"

#include <cerrno>
#include <system_error>

#include "import/open_file.h"
#include "results/file_writer_platform.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;

// As many links in a row as Linux follows before it reports a loop.
constexpr int kMaxLinksInARow = 40;

// The path as the user typed it, for messages.
[[nodiscard]] std::string shownPath(const fs::path& path) { return utf8FromPath(path); }

// Where a path leads, in a form two names of one place share even before a file is there.
[[nodiscard]] fs::path comparablePlace(const fs::path& path) {
    fs::path place = path;
    try {
        place = detail::followLinks(path);
    } catch (const std::system_error&) {
        // Looping links: the name itself is the only place there is.
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(place, error);
    if (error) return place.lexically_normal();
    // A relative name may otherwise stay relative where its folder's canonical form is absolute.
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

}  // namespace

FileWriteError::FileWriteError(std::string path, std::string reason)
    : FileWriteError(path, reason, "Could not write " + path + ": " + reason + ".") {}

FileWriteError::FileWriteError(std::string path, std::string reason, const std::string& sentence)
    : std::runtime_error(sentence), path_(std::move(path)), reason_(std::move(reason)) {}

void writeOutputFile(const fs::path& path, std::string_view bytes, FileContent content,
                     const std::vector<fs::path>& protectedInputs) {
    detail::writeOutputFile(path, bytes, content, protectedInputs, detail::TemporaryKind::unnamedWhereOffered);
}

bool sameFile(const fs::path& first, const fs::path& second) {
    if (const auto same = detail::sameExistingFile(first, second)) return *same;
    // One of them is not there (yet): the same place is the same file to be.
    return comparablePlace(first) == comparablePlace(second);
}

namespace detail {

void writeOutputFile(const fs::path& path, std::string_view bytes, FileContent content,
                     const std::vector<fs::path>& protectedInputs, TemporaryKind kind) {
    for (const fs::path& input : protectedInputs) {
        if (sameFile(path, input)) {
            throw FileWriteError(shownPath(path), "It is one of the payroll files being checked",
                                 shownPath(path) + " is one of the payroll files being checked.");
        }
    }
    try {
        writeFile(path, bytes, content, kind);
    } catch (const std::system_error& failure) {
        throw FileWriteError(shownPath(path), failure.code().message());
    }
}

fs::path followLinks(fs::path path) {
    for (int links = 0; links <= kMaxLinksInARow; ++links) {
        std::error_code error;
        // Anything but a link (including nothing, or a place that cannot be examined) ends the
        // road; the write itself reports what is wrong there.
        if (!fs::is_symlink(fs::symlink_status(path, error)) || error) return path;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return path;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw std::system_error(ELOOP, std::generic_category());
}

}  // namespace detail
}  // namespace tallyvane
