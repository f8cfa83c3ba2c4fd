// Plain-text pictures of Tables, so that tests compare whole tables and print them on failure.
#pragma once

#include <string>

#include "import/table.h"

namespace tallyvane::testing {

// "labels: a|b\nkeys: a|b\nrow: 1|2\n..." with every row listed by column position across the header width.
[[nodiscard]] std::string describeTable(const Table& table);

}  // namespace tallyvane::testing
