// Asks the maker's download server once per tool id and process whether a newer version
// of this program has been published. Every failure reads as "no newer version".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/localisation.h"
#include "shell/platform.h"
#include "shell/shared_result.h"
#include "shell/translatable.h"

namespace tallyvane {

inline constexpr std::string_view kInstallerSuffix = "-setup.exe";

// The newer version text as the server wrote it (trimmed, build number kept), or nothing.
using UpdateCheck = SharedResult<std::optional<std::string>>;

// This program's version, the project version the build was configured with ("1.0.3").
[[nodiscard]] std::string_view currentVersion();

// Scheme and host of the download server, a build setting (TALLYVANE_DOWNLOAD_BASE).
[[nodiscard]] std::string_view downloadBase();

// downloadBase + "/downloads/" + toolId + ".version"
[[nodiscard]] std::string versionFileAddress(std::string_view toolId);
// downloadBase + "/downloads/" + toolId + "-setup.exe"
[[nodiscard]] std::string installerAddress(std::string_view toolId);

// Whether a version text is newer than currentVersion(): the first three parts split at
// "." and "+" are compared as whole numbers, a part that is not a whole number counting as
// 0 ("1.0.4" yes, "1.0.3+5" no, "2.0.0-beta" yes, "v1.0.4" no).
[[nodiscard]] bool isNewerVersion(std::string_view text);

// The shared check for a tool id: the first call sends the request through `http` (time
// limit 6 s); every later call for the same id returns the same check and sends nothing.
[[nodiscard]] std::shared_ptr<UpdateCheck> checkForUpdate(const std::string& toolId, HttpClient& http);

// Forgets every check of the process, so a test starts from a fresh process's state.
void resetUpdateChecks();

// The update dialog's message, passed to tr with updateMessageValues.
inline constexpr const char* kUpdateMessage = translatable(
    "Version {v} is ready (you have {cur}). Download and install it over this one; your records stay as they are.");

// The placeholder values of kUpdateMessage, in order: v = the version found, cur = currentVersion().
[[nodiscard]] PlaceholderValues updateMessageValues(const std::string& version);

}  // namespace tallyvane
