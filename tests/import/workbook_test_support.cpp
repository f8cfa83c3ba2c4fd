/*
 * Renders imported tables as short strings, so that a test can compare a whole result, or a
 * failure, with one literal. Both readers draw their table through rowsPicture and run inside
 * pictureOrError, which gives one string for either outcome.
 */
#include "workbook_test_support.h"

#include "import/workbook_reader.h"
#include "import/workbook_sheet.h"
#include "import/xml_scanner.h"

namespace tallyvane::testing {

std::string rowsPicture(const Table& table) {
    std::string out;
    for (std::size_t i = 0; i < table.headerLabels().size(); ++i) out += (i > 0 ? "|" : "") + table.headerLabels()[i];
    out += '\n';
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        for (std::size_t column = 0; column < table.headerLabels().size(); ++column) {
            if (column > 0) out += '|';
            out += table.row(r).cell(column);
        }
        out += '\n';
    }
    return out;
}

std::string readWorkbookPictured(std::string_view bytes) {
    return pictureOrError([&] {
        const Table table = readWorkbookTable(bytes, "book.xlsx");
        std::string picture = "[";
        picture.append(table.sheetName().value_or("(none)")).append("]\n").append(rowsPicture(table));
        return picture;
    });
}

std::string worksheetPictured(std::string_view sheetXml, XmlReading reading,
                              const std::vector<std::string>& sharedStrings, const std::vector<bool>& dateStyles) {
    WorksheetInput input;
    input.sourceName = "book.xlsx";
    input.sheetName = "Data";
    // Each entry is an offset and a length into textStore, so the offset must be taken before the
    // text is added: "ab" then "c" give {0, 2} and {2, 1}.
    for (const std::string& text : sharedStrings) {
        input.sharedStrings.push_back({static_cast<std::uint32_t>(input.textStore.size()),
                                       static_cast<std::uint32_t>(text.size())});
        input.textStore += text;
    }
    input.dateStyles = dateStyles;
    try {
        return pictureOrError([&] {
            return rowsPicture(readWorksheetTable(ByteBuffer(sheetXml), std::move(input), reading));
        });
    } catch (const XmlScanDeclined&) {
        return "declined";
    }
}

}  // namespace tallyvane::testing
