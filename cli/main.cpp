// tallyvane: the payroll check on the command line.
#include "cli/run.h"
#include "cli/system_entry.h"
#include "import/memory/large_memory.h"

int main(int argc, char** argv) {
    // A check builds tens of thousands of small texts for its result.
    tallyvane::memory::preferLargePagesForTheHeap();
    tallyvane::cli::useBinaryStandardStreams();
    return tallyvane::cli::runCommandLine(tallyvane::cli::commandArguments(argc, argv));
}
