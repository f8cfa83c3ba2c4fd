// The reader for delimited text: CSV, TSV and plain text files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/table.h"

namespace tallyvane {

// UTF-16LE with its mark, UTF-8 (mark skipped), else ISO-8859-1. Never fails.
[[nodiscard]] std::string decodeTableText(std::string_view bytes);

// ',' ';' or '\t': the most frequent outside quotes in the first 8 lines; ties to the earlier.
[[nodiscard]] char detectDelimiter(std::string_view text);

// Raw rows of untrimmed fields, blank rows dropped. Throws ImportError past 200000 data rows.
[[nodiscard]] std::vector<std::vector<std::string>> parseDelimitedRows(std::string_view text);

// decodeTableText, parseDelimitedRows and buildTable in one pass; the Table has no sheet name.
// Its cells view the bytes (or their decoding) where they can, so the Table keeps them alive;
// given a plain view of the bytes, it keeps a copy.
[[nodiscard]] Table readDelimitedTable(const SharedBytes& bytes, std::string sourceName);
[[nodiscard]] Table readDelimitedTable(std::string_view bytes, std::string sourceName);

}  // namespace tallyvane
