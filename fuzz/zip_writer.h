// A minimal ZIP writer, so that a fuzz target can feed the workbook reader parts it builds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::fuzz {

struct ZipPart {
    std::string name;
    std::string_view content;
};

// A ZIP archive of the parts, in order, each stored or raw-DEFLATE compressed.
[[nodiscard]] std::string writeZip(const std::vector<ZipPart>& parts, bool deflate);

}  // namespace tallyvane::fuzz
