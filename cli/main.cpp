// tallyvane: the payroll check on the command line.
#include "cli/run.h"
#include "cli/system_entry.h"

int main(int argc, char** argv) {
    tallyvane::cli::useBinaryStandardStreams();
    return tallyvane::cli::runCommandLine(tallyvane::cli::commandArguments(argc, argv));
}
