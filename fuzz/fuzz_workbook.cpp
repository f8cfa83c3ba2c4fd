// Fuzzes the workbook reader with whole XLSX files: a well-formed Table or an ImportError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/table_checks.h"
#include "import/import_error.h"
#include "import/workbook_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const tallyvane::Table table = tallyvane::readWorkbookTable(bytes, "fuzz.xlsx");
        tallyvane::fuzz::checkTable(table, 199999);
    } catch (const tallyvane::ImportError&) {
    }
    return 0;
}
