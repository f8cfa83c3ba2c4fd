#include "host/software_rendering.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace tallyvane::host {

std::vector<EnvironmentSetting> softwareRenderingSettings(bool hasGraphicsDevice,
                                                          const std::function<bool(std::string_view name)>& isSet) {
    if (hasGraphicsDevice && !isSet("LIBGL_ALWAYS_SOFTWARE")) return {};
    std::vector<EnvironmentSetting> settings;
    if (!isSet("QSG_RENDER_LOOP")) {
        settings.push_back({"QSG_RENDER_LOOP", "basic"});
        if (!isSet("QT_OPENGL_NO_SANITY_CHECK")) settings.push_back({"QT_OPENGL_NO_SANITY_CHECK", "1"});
    }
    if (!isSet("QSG_DISTANCEFIELD_ANTIALIASING")) settings.push_back({"QSG_DISTANCEFIELD_ANTIALIASING", "gray"});
    if (!isSet("QSG_ATLAS_WIDTH") && !isSet("QSG_ATLAS_HEIGHT")) {
        settings.push_back({"QSG_ATLAS_WIDTH", "512"});
        settings.push_back({"QSG_ATLAS_HEIGHT", "512"});
    }
    return settings;
}

#if !defined(_WIN32)
void chooseRenderingForThisMachine() {
    std::error_code ignored;
    const bool device =
        std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
    const auto isSet = [](std::string_view name) { return std::getenv(std::string(name).c_str()) != nullptr; };
    for (const EnvironmentSetting& setting : softwareRenderingSettings(device, isSet)) {
        setenv(std::string(setting.name).c_str(), std::string(setting.value).c_str(), 0);
    }
}
#else
void chooseRenderingForThisMachine() {
    // Under Wine the adapter a program sees is made up from the host's OpenGL driver (its
    // software driver on a virtual display shows as a GeForce), so Wine counts as having no
    // device. The threaded render loop must not run there in any case: with it, the process
    // hangs in libstdc++'s detach once ExitProcess has ended the other threads, and never ends.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool underWine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    const auto isSet = [](std::string_view name) { return std::getenv(std::string(name).c_str()) != nullptr; };
    for (const EnvironmentSetting& setting : softwareRenderingSettings(!underWine, isSet)) {
        _putenv_s(std::string(setting.name).c_str(), std::string(setting.value).c_str());
    }
}
#endif

}  // namespace tallyvane::host
