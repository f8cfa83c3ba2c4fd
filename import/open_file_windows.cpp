/*
 * Opens files through the wide C run-time calls: reading and writing go straight to _wfopen, while
 * createNew makes a descriptor first and then wraps it in a stream.
 */
#include "import/open_file.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace tallyvane {

OpenFile openFile(const std::filesystem::path& path, OpenMode mode) {
    switch (mode) {
        case OpenMode::read: return OpenFile(::_wfopen(path.c_str(), L"rb"));
        case OpenMode::write: return OpenFile(::_wfopen(path.c_str(), L"wb"));
        case OpenMode::createNew: break;
    }
    // The C run-time that MinGW links does not know fopen's "x"; _O_EXCL says the same.
    const int descriptor = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    // On success the stream owns the descriptor and closes it; on failure it must be closed here.
    OpenFile file(::_fdopen(descriptor, "wb"));
    if (!file) {
        // _close may change errno, which the caller reads when the result is null.
        const int error = errno;
        ::_close(descriptor);
        errno = error;
    }
    return file;
}

void removeFileNamed(const char* name) noexcept {
    wchar_t wideName[4096];
    // The length -1 converts the terminating null too, so it counts towards the 4096.
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, wideName, 4096) == 0) return;
    ::_wremove(wideName);
}

}  // namespace tallyvane
