// The checks the fuzz targets make after each input: the rule helper every target uses, and
// what every Table a reader returns must satisfy.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "import/table.h"

namespace tallyvane::fuzz {

// Aborts (so that libFuzzer records the input) when a rule does not hold, with the message
// "<area> rule broken: <rule>" and, when given, the text the rule was checked on. fuzz/run
// looks for "rule broken" in the log.
void require(bool holds, std::string_view area, std::string_view rule, std::string_view text = {});

// Aborts with a message when the Table breaks a rule: one key per label, keys made of a-z,
// 0-9 and "_", trimmed labels and cells, cells reachable by key, and at most maxRows data rows.
void checkTable(const Table& table, std::size_t maxRows);

// Runs one read of the fuzz input: the Table it returns must pass checkTable, and an
// ImportError (a refusal with the user's sentence) is a fine answer too.
void checkReadTable(const std::function<Table()>& read, std::size_t maxRows);

}  // namespace tallyvane::fuzz
