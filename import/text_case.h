// Unicode lower-casing of UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane {

// Full Unicode lower-case mapping ("ÉMILE" gives "émile"). Malformed bytes pass unchanged.
[[nodiscard]] std::string lowerCase(std::string_view utf8);

}  // namespace tallyvane
