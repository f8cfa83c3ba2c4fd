// runProgram for Windows: CreateProcessW with a command line quoted the way the C run-time
// and CommandLineToArgvW split it again, and standard streams redirected to files.
#include "run_program.h"

#include <filesystem>
#include <string>

#include <windows.h>

#include "import/open_file.h"
#include "tests/support/file_bytes.h"

namespace tallyvane::testing {
namespace {

// One argument as the splitting rules read it back unchanged: backslashes count only before a
// quotation mark, where each is doubled; the mark itself gets a backslash.
void appendQuoted(std::wstring& line, const std::wstring& argument) {
    // Text without blanks or quotation marks goes in as it is, backslashes included. An empty
    // argument has to be quoted, or it would vanish between two spaces.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // For a\"b one backslash is pending at the mark, so 2 * 1 + 1 = 3 are written before it:
        // two stand for the backslash, the third escapes the mark. Before any other character the
        // pending ones are written unchanged.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // The closing mark follows, so backslashes at the end are doubled too. Otherwise the last one
    // would escape that mark and the next argument would run into this one.
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

// Owns a handle and closes it once. Copying is forbidden because two owners would close the same
// handle twice.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, other Windows calls with null, so
    // both count as no handle.
    [[nodiscard]] bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// A handle the child inherits.
[[nodiscard]] HANDLE openInherited(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) {
    const std::filesystem::path capture =
        std::filesystem::temp_directory_path() / ("tallyvane-run-" + std::to_string(::GetCurrentProcessId()));
    std::filesystem::create_directories(capture);
    const std::filesystem::path outPath = capture / "out";
    const std::filesystem::path errPath = capture / "err";

    // Made absolute from the caller's current folder, since the child starts in a different one.
    const std::filesystem::path programPath = std::filesystem::absolute(pathFromUtf8(program));
    std::wstring line;
    // The program's own path comes first, as the child expects it in argv[0]. CreateProcessW may
    // write into the command line, so it gets the string's own buffer.
    appendQuoted(line, programPath.wstring());
    for (const std::string& argument : arguments) {
        line += L' ';
        appendQuoted(line, pathFromUtf8(argument).wstring());
    }

    ProgramRun run;
    {
        // These handles have to close before the capture folder is removed: they were opened
        // without FILE_SHARE_DELETE, so Windows would refuse to delete the files while they are
        // open.
        const Handle in(openInherited(L"NUL", GENERIC_READ, OPEN_EXISTING));
        const Handle out(openInherited(outPath, GENERIC_WRITE, CREATE_ALWAYS));
        const Handle err(openInherited(errPath, GENERIC_WRITE, CREATE_ALWAYS));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The flag makes the three handles below count. The child can use them only because they
        // are inheritable and CreateProcessW is called with inheritance on.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in.get();
        startup.hStdOutput = out.get();
        startup.hStdError = err.get();
        PROCESS_INFORMATION process{};
        const std::wstring folder = pathFromUtf8(workingFolder).wstring();
        if (in.valid() && out.valid() && err.valid() &&
            ::CreateProcessW(programPath.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                             &startup, &process)) {
            const Handle child(process.hProcess);
            const Handle thread(process.hThread);
            DWORD exitCode = 0;
            if (::WaitForSingleObject(child.get(), INFINITE) == WAIT_OBJECT_0 &&
                ::GetExitCodeProcess(child.get(), &exitCode)) {
                // Reached only when the child was started and has ended; otherwise exitCode stays
                // -1. A code above the int range turns negative, as 0xC0000005 does for an access
                // violation.
                run.exitCode = static_cast<int>(exitCode);
            }
        }
    }
    run.out = fileBytes(outPath);
    run.err = fileBytes(errPath);
    std::filesystem::remove_all(capture);
    return run;
}

}  // namespace tallyvane::testing
