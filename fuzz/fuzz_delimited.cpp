// Fuzzes the delimited-text reader: any bytes give a well-formed Table or an ImportError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/table_checks.h"
#include "import/delimited_parser.h"
#include "import/delimited_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The row limit counts the header row too.
    tallyvane::fuzz::checkReadTable([&] { return tallyvane::readDelimitedTable(bytes, "fuzz.csv"); },
                                    tallyvane::detail::kMaxNonBlankRows - 1);
    return 0;
}
