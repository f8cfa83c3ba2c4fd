// The result of checking the two built-in sample payrolls, and the reference files the
// writers' output of it is compared with.
#pragma once

#include <string>

#include "core/result.h"

namespace tallyvane::testing {

[[nodiscard]] ResultRecord sampleResult();

// A result with one table of `rowCount` rows and no findings.
[[nodiscard]] ResultRecord resultWithRows(std::size_t rowCount);

// Compares with a reference file of the test data; on a mismatch writes the actual output
// beside the build output and says where the two first differ.
void expectMatchesReference(const std::string& actual, const std::string& referenceName);

}  // namespace tallyvane::testing
