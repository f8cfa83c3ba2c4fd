// The readable form of a result record: figures, summary and findings with severities.
#pragma once

#include "cli/output_stream.h"
#include "core/result.h"

namespace tallyvane::cli {

void writeResultText(OutputStream& out, const ResultRecord& result);

}  // namespace tallyvane::cli
