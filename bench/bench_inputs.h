// The generated payroll pair as the benchmarks use it: file bytes, Tables and chosen columns.
#pragma once

#include <filesystem>
#include <string>

#include "core/tool_descriptor.h"

namespace tallyvane::bench {

inline constexpr const char* kPreviousFileName = "payroll-prev.csv";
inline constexpr const char* kCurrentFileName = "payroll-cur.csv";

// The data folder of the build, where bench/run has the generator write the pair.
[[nodiscard]] std::filesystem::path dataFolder();

// The whole file; throws std::runtime_error when it cannot be read.
[[nodiscard]] std::string readFileBytes(const std::filesystem::path& path);

struct PayrollPair {
    TableMap tables;  // "prev" and "cur"
    ValueMap values;  // the payroll tool's defaults with the columns chosen automatically
};

// Both payrolls of the folder read as the program reads them, ready for comparePayrolls.
[[nodiscard]] PayrollPair loadPayrollPair(const std::filesystem::path& folder);

}  // namespace tallyvane::bench
