// tallyvane: the payroll check on the command line.
#include "cli/run.h"

int main(int argc, char** argv) {
    return tallyvane::cli::runCommandLine({argv + 1, argv + argc});
}
