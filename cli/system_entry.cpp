/*
 * Copies the argument bytes unchanged; the standard streams need no adjustment.
 */
#include "cli/system_entry.h"

namespace tallyvane::cli {

std::vector<std::string> commandArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void useBinaryStandardStreams() {}

}  // namespace tallyvane::cli
