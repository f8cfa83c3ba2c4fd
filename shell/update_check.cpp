// The once-per-process check for a newer version.
#include <chrono>
#include <map>

#include "import/white_space.h"
#include "shell/update_check.h"

namespace tallyvane {
namespace {

constexpr std::chrono::milliseconds kRequestTimeLimit{6000};

// Tool id -> its check; an entry is never removed or replaced while the program runs.
std::map<std::string, std::shared_ptr<UpdateCheck>>& checks() {
    static std::map<std::string, std::shared_ptr<UpdateCheck>> cache;
    return cache;
}

[[nodiscard]] std::optional<std::string> newerVersionIn(const HttpResponse& response) {
    if (!response.completed || response.status != 200) return std::nullopt;
    std::string version(trimWhiteSpace(response.body));
    if (!isNewerVersion(version)) return std::nullopt;
    return version;
}

}  // namespace

std::string versionFileAddress(std::string_view toolId) {
    return std::string(downloadBase()) + "/downloads/" + std::string(toolId) + ".version";
}

std::string installerAddress(std::string_view toolId) {
    return std::string(downloadBase()) + "/downloads/" + std::string(toolId) + std::string(kInstallerSuffix);
}

std::shared_ptr<UpdateCheck> checkForUpdate(const std::string& toolId, HttpClient& http) {
    auto& cache = checks();
    if (const auto found = cache.find(toolId); found != cache.end()) return found->second;
    auto check = std::make_shared<UpdateCheck>();
    cache.emplace(toolId, check);  // before the request, which may answer at once
    http.get(versionFileAddress(toolId), kRequestTimeLimit,
             [check](HttpResponse response) { check->finish(newerVersionIn(response)); });
    return check;
}

void resetUpdateChecks() { checks().clear(); }

PlaceholderValues updateMessageValues(const std::string& version) {
    return {{"v", version}, {"cur", std::string(currentVersion())}};
}

}  // namespace tallyvane
