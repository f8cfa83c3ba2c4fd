// The JSON forms of a Table and of a result record that the command prints.
#pragma once

#include "cli/json_writer.h"
#include "core/result.h"
#include "import/table.h"

namespace tallyvane::cli {

// {"sourceName", "sheetName", "headerLabels", "headerKeys", "rows"}; each row lists the cell
// of every header key in key order.
void writeTableJson(JsonWriter& json, const Table& table);

// {"metrics", "summary", "findings", "tables"} with severities and tones by their names.
void writeResultJson(JsonWriter& json, const ResultRecord& result);

}  // namespace tallyvane::cli
