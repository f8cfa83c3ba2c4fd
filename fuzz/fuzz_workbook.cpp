// Fuzzes the workbook reader with whole XLSX files: a well-formed Table or an ImportError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/table_checks.h"
#include "import/workbook_reader.h"
#include "import/workbook_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The row limit counts the header row too.
    tallyvane::fuzz::checkReadTable([&] { return tallyvane::readWorkbookTable(bytes, "fuzz.xlsx"); },
                                    tallyvane::kMaxWorkbookRows - 1);
    return 0;
}
