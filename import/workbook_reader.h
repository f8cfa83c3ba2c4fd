// The reader for XLSX workbooks: the first worksheet of a workbook as a Table.
#pragma once

#include <string>
#include <string_view>

#include "import/table.h"

namespace tallyvane {

// The first worksheet (hidden or not) as a Table named after the sheet; an ImportError
// with the user's sentence for a damaged, unsafe or unusable workbook.
[[nodiscard]] Table readWorkbookTable(std::string_view bytes, std::string sourceName);

}  // namespace tallyvane
