// What every Table a reader returns must satisfy, checked after each fuzz input.
#pragma once

#include <cstddef>

#include "import/table.h"

namespace tallyvane::fuzz {

// Aborts with a message (so libFuzzer records the input) when the Table breaks a rule:
// one key per label, keys made of a-z, 0-9 and "_", trimmed labels and cells, cells
// reachable by key, and at most maxRows data rows.
void checkTable(const Table& table, std::size_t maxRows);

}  // namespace tallyvane::fuzz
