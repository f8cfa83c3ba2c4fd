/*
 * Reads resident sizes by scanning /proc/self/status for a field name, and uses clear_refs and
 * getrusage for the peak.
 */
#include "process_memory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace tallyvane::bench {
namespace {

// Returns -1 when no line starts with the field's name, which includes a status file that did not
// open.
long statusFieldKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> value;
            return value;
        }
        std::getline(status, name);
    }
    return -1;
}

}  // namespace

long residentKiB() { return statusFieldKiB("VmRSS"); }

long peakResidentKiB() { return statusFieldKiB("VmHWM"); }

bool resetPeakResident() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    // Flushing sends the write to the kernel now, so a refusal shows in the stream state returned
    // below.
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

long lifetimePeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace tallyvane::bench
