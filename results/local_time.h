// The calendar fields of a moment in the machine's time zone, safely from any thread.
// local_time.cpp serves POSIX systems (localtime_r); local_time_windows.cpp serves Windows
// (localtime_s), which has no localtime_r.
#pragma once

#include <ctime>

namespace tallyvane {

[[nodiscard]] std::tm localTime(std::time_t moment);

}  // namespace tallyvane
