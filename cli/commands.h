// The three commands of `tallyvane`. Each throws the typed error of what went wrong;
// runCommandLine turns errors into messages and exit codes.
#pragma once

#include "cli/arguments.h"
#include "cli/output_stream.h"

namespace tallyvane::cli {

void runSamples(const SamplesCommand& command);
void runTable(const TableCommand& command, OutputStream& out);
void runCheck(const CheckCommand& command, OutputStream& out);

}  // namespace tallyvane::cli
