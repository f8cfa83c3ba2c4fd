// Fuzzes the delimited-text reader: any bytes give a well-formed Table or an ImportError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/table_checks.h"
#include "import/delimited_reader.h"
#include "import/import_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const tallyvane::Table table = tallyvane::readDelimitedTable(bytes, "fuzz.csv");
        tallyvane::fuzz::checkTable(table, 200000);
    } catch (const tallyvane::ImportError&) {
        // A refusal with the user's sentence is a fine answer.
    }
    return 0;
}
