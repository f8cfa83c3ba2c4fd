// The supporting parts of a workbook: where the first sheet lives, the shared strings and
// which cell styles show dates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "import/table.h"
#include "import/zip_archive.h"

namespace tallyvane {

// How the large parts (shared strings, worksheet) are read. The fast scanner hands anything
// unusual to the document tree; tests pin one way to compare the two.
enum class XmlReading { scanThenTree, scanOnly, treeOnly };

// The first attribute whose local name is "id" ("r:id" qualifies, "sheetId" does not), or "".
[[nodiscard]] std::string sheetRelationshipId(pugi::xml_node sheet);

// A relationship target of the workbook part as an archive path: "worksheets/sheet1.xml" gives
// "xl/worksheets/sheet1.xml"; a target starting with "/" is taken from the archive's root.
[[nodiscard]] std::string resolveWorkbookTarget(std::string_view target);

inline constexpr std::string_view kSharedStringsPart = "xl/sharedStrings.xml";

// The shared string table from kSharedStringsPart (empty when missing). Each string is
// appended once to `store`, and the table holds its place there.
[[nodiscard]] std::vector<TextSpan> readSharedStrings(XlsxArchive& archive, std::string& store,
                                                      XmlReading reading = XmlReading::scanThenTree);

// For each cell format position of "xl/styles.xml", whether its number format shows a date or
// time; empty when the part or its cell formats are missing.
[[nodiscard]] std::vector<bool> readDateStyles(XlsxArchive& archive);

}  // namespace tallyvane
