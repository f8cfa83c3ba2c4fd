// Reading the first worksheet's cells into a Table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/bounded_sink.h"
#include "import/table.h"
#include "import/workbook_parts.h"

namespace tallyvane {

inline constexpr std::size_t kMaxWorkbookRows = 200000;  // non-blank rows, the header included
inline constexpr auto kColumnLimit = static_cast<std::int64_t>(kMaxTableColumns);  // columns A to XFD

// The column position of a cell reference, from its leading letters: "A1" gives 0, "XFD1"
// 16383; -1 without letters. Values past 1048576 stop at 1048576.
[[nodiscard]] std::int64_t columnIndexOf(std::string_view reference);

// What the cells of a worksheet are read against.
struct WorksheetInput {
    std::string sourceName;
    std::string sheetName;
    std::string textStore;                // holds the shared strings; becomes the Table's text
    std::vector<TextSpan> sharedStrings;  // places in textStore
    std::vector<bool> dateStyles;         // by cell format position
    bool date1904 = false;
};

// The worksheet part as a Table: rows in document order, blank rows dropped, cells placed by
// their column letters. ImportError for an invalid part, more than 200000 non-blank rows, or
// fewer than a header and one data row.
[[nodiscard]] Table readWorksheetTable(ByteBuffer worksheet, WorksheetInput input,
                                       XmlReading reading = XmlReading::scanThenTree);

}  // namespace tallyvane
