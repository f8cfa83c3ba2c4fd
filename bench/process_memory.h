// This process's resident memory, in KiB, as the kernel counts it.
#pragma once

namespace tallyvane::bench {

// Resident now (VmRSS).
[[nodiscard]] long residentKiB();

// The highest resident size since start or since the last resetPeakResident (VmHWM).
[[nodiscard]] long peakResidentKiB();

// Starts a new peak at the current size, so that one step's peak can be told apart from
// the setup before it; false where the kernel refuses.
[[nodiscard]] bool resetPeakResident();

// The process's peak over its whole life (getrusage ru_maxrss); never reset.
[[nodiscard]] long lifetimePeakKiB();

}  // namespace tallyvane::bench
