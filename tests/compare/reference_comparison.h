// A plain, slow reading of the comparison rules that the tests check the engine against.
#pragma once

#include "core/result.h"
#include "core/tool_descriptor.h"

namespace tallyvane::reference {

// The same result as comparePayrolls, built with a hash map per lookup and account keys as text.
[[nodiscard]] ResultRecord compareByReference(const TableMap& tables, const ValueMap& values);

}  // namespace tallyvane::reference
