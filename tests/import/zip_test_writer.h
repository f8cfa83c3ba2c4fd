// Builds ZIP archives and small workbooks in memory, including hostile ones, for the tests of
// the workbook reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::testing {

struct ZipEntry {
    std::string name{};
    std::string content{};
    bool deflated = true;
    std::optional<std::uint16_t> method{};  // the method field, when it should lie
    std::uint16_t flags = 0;
    std::optional<std::uint32_t> declaredSize{};  // the directory's uncompressed size, when it should lie
    std::optional<std::string> storedData{};      // the data bytes as written, instead of packing `content`
};

// A raw DEFLATE stream (no wrapper) of `data`.
[[nodiscard]] std::string deflateRaw(std::string_view data);
// A raw DEFLATE stream of `count` zero bytes, made without holding them.
[[nodiscard]] std::string deflateZeros(std::size_t count);

// Local headers and data, then the central directory and its end record with `comment`.
[[nodiscard]] std::string makeZip(const std::vector<ZipEntry>& entries, std::string_view comment = {});

// Positions inside an archive that makeZip wrote (comment given, since it may hold anything).
[[nodiscard]] std::size_t endRecordOf(std::string_view zip, std::size_t commentLength = 0);
[[nodiscard]] std::size_t directoryOf(std::string_view zip, std::size_t commentLength = 0);
void putU16(std::string& bytes, std::size_t at, std::uint16_t value);
void putU32(std::string& bytes, std::size_t at, std::uint32_t value);

// A worksheet part around the given rows: <worksheet><sheetData>rows</sheetData></worksheet>.
[[nodiscard]] std::string worksheetXml(std::string_view rows);
// A shared strings part with one <si><t>…</t></si> per text (texts are used as written).
[[nodiscard]] std::string sharedStringsXml(const std::vector<std::string>& texts);
// A style sheet whose cell formats use these number format ids, with these custom formats.
[[nodiscard]] std::string stylesXml(const std::vector<int>& cellFormatIds,
                                    const std::map<int, std::string>& customFormats = {});

// A workbook whose first sheet "Data" is "xl/worksheets/sheet1.xml" with `sheet`; `parts`
// adds or replaces parts by name (an empty content removes the part).
[[nodiscard]] std::string makeWorkbook(std::string_view sheet, const std::map<std::string, std::string>& parts = {});

}  // namespace tallyvane::testing
