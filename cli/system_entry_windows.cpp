/*
 * Takes the arguments from the process's own command line, leaving main's parameters unused, and
 * converts each to UTF-8. It also switches standard output and standard error to binary mode.
 */
#include "cli/system_entry.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// After windows.h, which declares what it builds on.
#include <shellapi.h>

namespace tallyvane::cli {
namespace {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD, as without WC_ERR_INVALID_CHARS.
[[nodiscard]] std::string toUtf8(std::wstring_view text) {
    // WideCharToMultiByte fails on a length of zero, so empty arguments are answered here.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // This first call only measures. With an explicit length no terminator is counted, so the
    // string gets exactly the converted bytes.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, converted.data(), size, nullptr, nullptr);
    return converted;
}

struct LocalFreer {
    void operator()(wchar_t** arguments) const { ::LocalFree(arguments); }
};

}  // namespace

std::vector<std::string> commandArguments(int, char**) {
    int count = 0;
    // The pointer array and its strings share one allocation, released by a single LocalFree.
    const std::unique_ptr<wchar_t*, LocalFreer> arguments(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> converted;
    if (!arguments) return converted;
    for (int i = 1; i < count; ++i) converted.push_back(toUtf8(arguments.get()[i]));
    return converted;
}

void useBinaryStandardStreams() {
    // Text already buffered leaves under the old mode before the switch.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace tallyvane::cli
