#include "import/header_keys.h"

#include <array>
#include <unordered_map>

#include "import/text_case.h"

namespace tallyvane {
namespace {

// Names of members that every script object has; a row keyed by them would misbehave in the UI.
constexpr std::array<std::string_view, 3> kReservedKeys = {"__proto__", "prototype", "constructor"};

bool isReserved(std::string_view key) {
    for (const std::string_view reserved : kReservedKeys) {
        if (key == reserved) return true;
    }
    return false;
}

}  // namespace

std::string headerKeyBase(std::string_view label) {
    std::string key;
    // Lower-cased non-ASCII characters are all bytes >= 0x80, so a byte filter keeps exactly a-z and 0-9.
    for (const char c : lowerCase(label)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key.push_back(c);
    }
    return key;
}

std::vector<std::string> makeHeaderKeys(const std::vector<std::string>& labels) {
    std::vector<std::string> keys;
    keys.reserve(labels.size());
    std::unordered_map<std::string, std::size_t> timesSeen;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::string key = headerKeyBase(labels[i]);
        if (key.empty()) {
            key = "column" + std::to_string(i + 1);
        } else if (isReserved(key)) {
            key = "column_" + std::to_string(i + 1);
        }
        // Suffixed keys are not checked again against other labels' keys.
        const std::size_t seen = ++timesSeen[key];
        if (seen > 1) {
            key.push_back('_');
            key += std::to_string(seen);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace tallyvane
