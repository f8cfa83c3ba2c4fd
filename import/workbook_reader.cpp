#include "import/workbook_reader.h"

#include "import/import_error.h"

namespace tallyvane {

// Placeholder until the archive and worksheet readers land.
Table readWorkbookTable(std::string_view, std::string) {
    throw ImportError("This XLSX file is not a valid ZIP-based workbook.");
}

}  // namespace tallyvane
