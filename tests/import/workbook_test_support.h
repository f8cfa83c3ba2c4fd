// Pictures of what the workbook reader makes of a file, for compact test expectations.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "import/table.h"
#include "import/workbook_parts.h"
#include "tests/support/error_sentence.h"

namespace tallyvane::testing {

// "a|b\n1|2\n": the header labels, then each row's cells across the header's width.
[[nodiscard]] std::string rowsPicture(const Table& table);

// "[sheet name]\n" + rowsPicture of readWorkbookTable, or "error: " + its sentence.
[[nodiscard]] std::string readWorkbookPictured(std::string_view bytes);

// rowsPicture of one worksheet part read the given way, with these shared strings and
// date styles; or "error: " + sentence, or "declined" when the scanner alone was asked.
[[nodiscard]] std::string worksheetPictured(std::string_view sheetXml, XmlReading reading,
                                            const std::vector<std::string>& sharedStrings = {},
                                            const std::vector<bool>& dateStyles = {});

}  // namespace tallyvane::testing
