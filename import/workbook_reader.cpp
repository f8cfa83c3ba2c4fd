#include "import/workbook_reader.h"

#include "import/import_error.h"
#include "import/text_case.h"
#include "import/workbook_parts.h"
#include "import/workbook_sheet.h"
#include "import/xml_part.h"
#include "import/zip_archive.h"

namespace tallyvane {
namespace {

constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kDefaultWorksheet = "xl/worksheets/sheet1.xml";

std::uint64_t declaredSize(const XlsxArchive& archive, std::string_view name) {
    const auto found = archive.entries.find(std::string(name));
    return found == archive.entries.end() ? 0 : found->second.declaredSize;
}

// What the workbook part says about its first sheet.
struct FirstSheet {
    std::string name;
    std::string relationshipId;
    bool date1904 = false;
};

FirstSheet readWorkbookPart(XlsxArchive& archive) {
    const XmlPart workbook = parseXmlPart(requireEntry(archive, kWorkbookPart), "workbook metadata");
    // Hidden sheets are read like any other.
    const pugi::xml_node sheet = firstElementNamed(workbook.document(), "sheet");
    if (!sheet) throw ImportError("No worksheet was found in this XLSX file.");
    FirstSheet first;
    const pugi::xml_attribute name = sheet.attribute("name");
    first.name = name ? name.value() : "Sheet1";
    first.relationshipId = sheetRelationshipId(sheet);
    const std::string date1904 =
        lowerCase(firstElementNamed(workbook.document(), "workbookPr").attribute("date1904").value());
    first.date1904 = date1904 == "1" || date1904 == "true";
    return first;
}

// The sheet's relationship target, or the usual place of the first sheet when there is none.
std::string worksheetPath(XlsxArchive& archive, const std::string& relationshipId) {
    if (relationshipId.empty()) return std::string(kDefaultWorksheet);
    std::optional<ByteBuffer> bytes = readEntry(archive, kRelationshipsPart);
    if (!bytes) return std::string(kDefaultWorksheet);
    const XmlPart relationships = parseXmlPart(std::move(*bytes), "workbook relationships");
    for (const pugi::xml_node relationship : elementsNamed(relationships.document(), "Relationship")) {
        if (relationshipId != relationship.attribute("Id").value()) continue;
        const std::string_view target = relationship.attribute("Target").value();
        return target.empty() ? std::string(kDefaultWorksheet) : resolveWorkbookTarget(target);
    }
    return std::string(kDefaultWorksheet);
}

}  // namespace

Table readWorkbookTable(std::string_view bytes, std::string sourceName) {
    XlsxArchive archive = openArchive(bytes);
    FirstSheet sheet = readWorkbookPart(archive);
    const std::string path = worksheetPath(archive, sheet.relationshipId);

    WorksheetInput input;
    // The Table's text holds the shared strings and the cell texts, never more than the two
    // parts' markup; room for that up front spares copies while it fills. The sizes that the
    // directory declares only size this guess.
    input.textStore.reserve(static_cast<std::size_t>(declaredSize(archive, kSharedStringsPart) +
                                                     declaredSize(archive, path)));
    input.sourceName = std::move(sourceName);
    input.sheetName = std::move(sheet.name);
    input.date1904 = sheet.date1904;
    input.sharedStrings = readSharedStrings(archive, input.textStore);
    input.dateStyles = readDateStyles(archive);
    return readWorksheetTable(requireEntry(archive, path), std::move(input));
}

}  // namespace tallyvane
