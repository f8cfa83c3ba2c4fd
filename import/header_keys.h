// Header keys: the normalised, unique names by which a table's columns are addressed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// Lower-cases (full Unicode mapping) and keeps only the letters a-z and digits 0-9.
[[nodiscard]] std::string headerKeyBase(std::string_view label);

// One key per label, same order: "Employee ID" gives "employeeid", an empty label at
// position 2 gives "column3", a repeated key gets "_2", "_3", ...
[[nodiscard]] std::vector<std::string> makeHeaderKeys(const std::vector<std::string>& labels);

}  // namespace tallyvane
