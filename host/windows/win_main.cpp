// The host program on Windows: console, COM apartment and UTF-16 arguments, then the common run.
#include <windows.h>

#include <shellapi.h>
#include <objbase.h>

#include <QCoreApplication>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "host/software_rendering.h"
#include "host/utf16_arguments.h"
#include "host/windows/console.h"
#include "host/windows/title_bar_theme.h"
#include "host/windows/title_bar_theme_filter.h"

namespace {

// The command line split as Windows does it; empty when splitting fails.
std::vector<std::u16string> commandLine() {
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::u16string> arguments;
    if (!split) return arguments;
    for (int i = 0; i < count; ++i) arguments.emplace_back(reinterpret_cast<const char16_t*>(split[i]));
    LocalFree(split);
    return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Decided once, while this is the only thread: Qt reads its variables as it starts.
    tallyvane::host::chooseRenderingForThisMachine();
    tallyvane::host::attachConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    // Qt's Windows platform follows the system's dark mode in its palette only when asked.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");

    std::unique_ptr<tallyvane::host::TitleBarThemeFilter> titleBarFilter;
    tallyvane::host::HostRun run{tallyvane::host::entryArguments(commandLine()),
                                 [&titleBarFilter](QWindow& window) {
                                     const auto handle = reinterpret_cast<HWND>(window.winId());
                                     tallyvane::host::applyTitleBarTheme(handle);
                                     titleBarFilter = std::make_unique<tallyvane::host::TitleBarThemeFilter>(handle);
                                     QCoreApplication::instance()->installNativeEventFilter(titleBarFilter.get());
                                 }};
    // Qt reads the command line itself on Windows; it is given the program's name only.
    char programName[] = "quenmoor";
    char* argv[] = {programName, nullptr};
    int argc = 1;
    const int exitCode = tallyvane::host::runHost(argc, argv, std::move(run));
    // The window could not be created: the process ends without leaving the apartment.
    if (exitCode != 0) return exitCode;
    CoUninitialize();
    return 0;
}
