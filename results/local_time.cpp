/*
 * Has localtime_r fill a local struct, so threads share no buffer.
 */
#include "results/local_time.h"

namespace tallyvane {

std::tm localTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace tallyvane
