// Fuzzes the workbook reader's XML handling. Mutating a whole XLSX file mostly breaks its
// ZIP structure, so this target builds the archive itself from the input's parts:
//
//   flags byte (bit 0: deflate the parts, else store them), then the texts of
//   xl/workbook.xml, xl/_rels/workbook.xml.rels, xl/sharedStrings.xml, xl/styles.xml,
//   xl/worksheets/sheet1.xml and xl/worksheets/sheet2.xml, separated by "\n====\n".
//
// Parts missing from the input are missing from the archive.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/table_checks.h"
#include "import/workbook_reader.h"
#include "import/workbook_sheet.h"
#include "tests/import/zip_test_writer.h"

namespace {

constexpr std::array<const char*, 6> kPartNames = {
    "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
    "xl/styles.xml",   "xl/worksheets/sheet1.xml",   "xl/worksheets/sheet2.xml",
};
constexpr std::string_view kSeparator = "\n====\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool deflate = (data[0] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<tallyvane::testing::ZipEntry> parts;
    for (const char* name : kPartNames) {
        const std::size_t end = rest.find(kSeparator);
        tallyvane::testing::ZipEntry part;
        part.name = name;
        part.content = std::string(rest.substr(0, end));
        part.deflated = deflate;
        parts.push_back(std::move(part));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + kSeparator.size());
    }
    const std::string workbook = tallyvane::testing::makeZip(parts);
    // The row limit counts the header row too.
    tallyvane::fuzz::checkReadTable([&] { return tallyvane::readWorkbookTable(workbook, "fuzz.xlsx"); },
                                    tallyvane::kMaxWorkbookRows - 1);
    return 0;
}
