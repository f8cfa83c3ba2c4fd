// The result of checking the two built-in sample payrolls, for the writers' tests.
#pragma once

#include "compare/result.h"

namespace tallyvane::testing {

[[nodiscard]] ResultRecord sampleResult();

// A result with one table of `rowCount` rows and no findings.
[[nodiscard]] ResultRecord resultWithRows(std::size_t rowCount);

}  // namespace tallyvane::testing
