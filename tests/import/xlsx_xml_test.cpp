/*
 * Pins down how the XML parts of a workbook are parsed, searched and turned into tables. Small
 * documents go through parseXmlPart, and the resulting tree is queried by local name, by text and
 * by relationship id; target paths are checked as plain strings. The last test reads a list of
 * worksheets three ways through worksheetPictured. There the tree reading is the yardstick:
 * scan-then-tree must match it, and the scanner alone must match it or decline.
 */
#include <gtest/gtest.h>

#include "import/import_error.h"
#include "import/workbook_parts.h"
#include "import/xml_part.h"
#include "workbook_test_support.h"
#include "zip_test_writer.h"

namespace tallyvane {
namespace {

using testing::importSentence;
using testing::worksheetPictured;

// The description ends up in the error sentence: "shared strings" gives "The XLSX file contains
// invalid shared strings."
XmlPart parse(std::string_view text, std::string_view description = "first worksheet") {
    return parseXmlPart(ByteBuffer(text), description);
}

std::vector<std::string> namesOf(const std::vector<pugi::xml_node>& nodes) {
    std::vector<std::string> names;
    for (const pugi::xml_node node : nodes) names.emplace_back(node.name());
    return names;
}

// The search for declarations works on the raw text, not on parsed markup, so a match inside a
// comment or an attribute value is refused too. An escaped "&lt;!DOCTYPE" or a space after the "!"
// does not match. A byte order mark is accepted both at the start and within the text, while empty
// input counts as malformed.
TEST(ParseXmlPart, RefusesDeclarationsInAnyCaseBeforeParsing) {
    const std::string refused = "The XLSX file contains unsupported XML declarations.";
    const std::pair<std::string, std::string> cases[] = {
        {"<!DOCTYPE a><a/>", refused},
        {"<!doctype a><a/>", refused},
        {"<a><!-- <!EnTiTy x 'y'> --></a>", refused},
        {"<a t='<!DOCTYPE'/>", refused},
        {"<a>&lt;!DOCTYPE</a>", "(no error)"},
        {"<a>! DOCTYPE</a><!-- <! DOCTYPE -->", "(no error)"},
        {"<a>\xEF\xBB\xBF</a>", "(no error)"},
        {"\xEF\xBB\xBF<a/>", "(no error)"},
        {"<a>", "The XLSX file contains invalid shared strings."},
        {"", "The XLSX file contains invalid shared strings."},
        {"<a></b>", "The XLSX file contains invalid shared strings."},
    };
    for (const auto& [text, sentence] : cases) {
        EXPECT_EQ(importSentence([&] { (void)parse(text, "shared strings"); }), sentence) << text;
    }
}

// The lone E9 becomes one U+FFFD, and the cut-off pair E2 82 also becomes one, not two. The
// complete four-byte sequence next to them must come through unchanged.
TEST(ParseXmlPart, ReplacesMalformedUtf8AndDecodesReferences) {
    const XmlPart part = parse("<a>caf\xE9 \xE2\x82 ok \xF0\x9F\x98\x80 &amp;&#x263A;</a>");
    EXPECT_EQ(elementText(part.document().first_child()), "caf\uFFFD \uFFFD ok \U0001F600 &\u263A");
}

// The local name is what follows the first colon, so "y:z:c" is called "z:c" and is not found as
// "c". Matching is case-sensitive, which leaves out "C", and nested elements count: 2 sits inside
// 1 and is listed before 3.
TEST(ElementsNamed, IgnoresPrefixesAndKeepsDocumentOrder) {
    const XmlPart part = parse("<row><c n='1'><c n='2'/></c><x:c n='3'/><C n='4'/><y:z:c n='5'/><row/></row>");
    const pugi::xml_node root = part.document().first_child();
    std::vector<std::string> order;
    for (const pugi::xml_node c : elementsNamed(root, "c")) order.emplace_back(c.attribute("n").value());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3"}));
    // Searching from the document finds the root row and the inner one; searching from the root
    // finds just the inner one.
    EXPECT_EQ(namesOf(elementsNamed(part.document(), "row")), (std::vector<std::string>{"row", "row"}));
    EXPECT_EQ(namesOf(elementsNamed(root, "row")), (std::vector<std::string>{"row"})) << "the node itself is left out";
    EXPECT_EQ(namesOf(elementsNamed(root, "z:c")), (std::vector<std::string>{"y:z:c"}));
    EXPECT_EQ(firstElementNamed(root, "C").attribute("n").as_int(), 4);
    EXPECT_FALSE(firstElementNamed(root, "missing"));
}

// With 100,000 nested elements, a walk that used one stack frame per level could exhaust the
// stack. The text lookup starts at the outermost element, so elementText has to cope with the same
// depth as elementsNamed.
TEST(ElementsNamed, WalksDeepDocumentsWithoutRecursion) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<e>";
    text += "<leaf>x</leaf>";
    for (int i = 0; i < 100000; ++i) text += "</e>";
    const XmlPart part = parse(text);
    EXPECT_EQ(elementsNamed(part.document(), "e").size(), 100000u);
    EXPECT_EQ(elementText(part.document().first_child()), "x");
}

// Traced in order: "a", the single space before the CDATA section, "<c>" taken literally, "\r\n"
// folded to "\n", "d", and the newline from "&#10;". The comment and the processing instruction
// add nothing, and the space must survive even though that text is all white space.
TEST(ElementText, JoinsTextAndCdataOfAllDescendants) {
    const XmlPart part = parse("<t>a<!-- no --><b> <![CDATA[<c>]]></b><?pi no?>\r\nd<e/>&#10;</t>");
    EXPECT_EQ(elementText(part.document().first_child()), "a <c>\nd\n");
}

// In the first sheet "sheetId" is not a match and "r:id" stands before the plain "id", so rId2
// wins. "Id" in the second differs in case and yields an empty result.
TEST(SheetRelationshipId, TakesTheFirstAttributeNamedId) {
    const XmlPart part =
        parse(R"(<s><sheet sheetId="9" name="a" r:id="rId2" id="rId3"/><sheet Id="x"/><sheet :id="y"/></s>)");
    const std::vector<pugi::xml_node> sheets = elementsNamed(part.document(), "sheet");
    EXPECT_EQ(sheetRelationshipId(sheets[0]), "rId2");
    EXPECT_EQ(sheetRelationshipId(sheets[1]), "");
    EXPECT_EQ(sheetRelationshipId(sheets[2]), "") << "\":id\" has no prefix, so its local name is \":id\"";
}

// A relative target starts in xl/, a leading slash starts at the archive root, and ".." steps
// beyond the root are dropped: "../../../outside.xml" leaves xl/ with the first step and ignores
// the other two.
TEST(ResolveWorkbookTarget, PutsTargetsBehindTheWorkbookFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"/xl/worksheets/sheet2.xml", "xl/worksheets/sheet2.xml"},
        {"../xl/worksheets/sheet3.xml", "xl/worksheets/sheet3.xml"},
        {"../../../outside.xml", "outside.xml"},
        {"./worksheets//s.xml", "xl/worksheets/s.xml"},
    };
    for (const auto& [target, path] : cases) EXPECT_EQ(resolveWorkbookTarget(target), path) << target;
}

// The one-pass scanner and the document tree must read every worksheet alike; the scanner
// declines what it does not handle and the tree reads it.
TEST(WorksheetReading, ScannerAndTreeAgree) {
    struct Case {
        const char* name;
        std::string rows;                // inside <sheetData>, or a whole part when it starts with "<?"
        bool scanned;                    // handled by the scanner alone
        // Left null, a case checks only that the readings agree, not what they produce.
        const char* expected = nullptr;  // the picture, where it is worth spelling out
    };
    // Some expectations need tracing. In "plain cells" the first cell is shared string 0, and
    // style 1 marks 45000 as a date; the #N/A in C2 lies beyond the two header columns, so the
    // picture leaves it out. With the attribute r given twice the first one counts, which puts the
    // 1 in column B under an empty label for A. Nested values join to "123", and the second v of
    // that cell is ignored. Cells outside any row are skipped, so nesting there does no harm,
    // whereas inside a row it is an error.
    const std::vector<Case> cases = {
        {"plain cells",
         R"(<row r="1" spans="1:3"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>b</t></is></c></row>)"
         R"(<row><c r="A2" s="1"><v>45000</v></c><c r="B2" t="b"><v>1</v></c><c r="C2" t="e"><v>#N/A</v></c></row>)",
         true, "zero|b\n2023-03-15|TRUE\n"},
        {"line ends, references and CDATA",
         "<row><c t='inlineStr'><is><t>a\r\nb\rc&#13;&#x2028;&quot;</t></is></c></row>"
         "<row><c><v><![CDATA[x\r\ny]]></v></c></row>",
         true, "a\nb\nc\r\u2028\"\nx\ny\n"},
        {"comments, single quotes, duplicate attributes",
         "<!-- c --><row><c r='B1' r='A1'><!-- --><v>1</v></c></row><row><c><v>2</v></c></row>", true, "|1\n2|\n"},
        {"value nested in value, text in value",
         "<row><c><v>1<v>2</v><t>3</t></v><v>9</v></c></row><row><c><v>x</v></c></row>", true, "123\nx\n"},
        {"> inside an attribute value", "<row><c r=\"A1\" x=\"a>b\"><v>1</v></c></row><row><c><v>2</v></c></row>", true,
         "1\n2\n"},
        {"white space around the root",
         "<?xml version=\"1.0\"?>\n<!-- x -->\n<worksheet><sheetData><row><c><v>1</v></c></row>"
         "<row><c><v>2</v></c></row></sheetData></worksheet>\n\n",
         true, "1\n2\n"},
        {"rows nested in rows", "<row><c><v>1</v></c><row><c><v>2</v></c></row></row><row><c><v>3</v></c></row>", false,
         "error: The XLSX file contains invalid first worksheet."},
        {"cells nested in cells", "<row><c r='A1'><v>1</v><c><v>2</v></c></c></row><row><c><v>3</v></c></row>", false,
         "error: The XLSX file contains invalid first worksheet."},
        {"text elements nested in text elements",
         "<row><c t='inlineStr'><is><t>a<t>b</t>c</t></is></c></row><row><c><v>1</v></c></row>", false,
         "error: The XLSX file contains invalid first worksheet."},
        {"cells nested in cells outside rows", "<c><c/></c><row><c><v>1</v></c></row><row><c><v>2</v></c></row>", true,
         "1\n2\n"},
        {"upper-case hex reference", "<row><c><v>&#X41;</v></c></row><row><c><v>1</v></c></row>", false},
        {"unknown entity", "<row><c><v>&nbsp;</v></c></row><row><c><v>1</v></c></row>", false},
        {"NUL reference", "<row><c><v>a&#0;b</v></c></row><row><c><v>1</v></c></row>", false},
        {"processing instruction inside", "<row><?pi?><c><v>1</v></c></row><row><c><v>2</v></c></row>", false,
         "1\n2\n"},
        {"tab in a reference", "<row><c r='\tB1'><v>1</v></c></row><row><c><v>2</v></c></row>", false, "1\n2\n"},
        {"reference in a type", "<row><c t='&#115;'><v>0</v></c></row><row><c><v>2</v></c></row>", false, "zero\n2\n"},
        {"attributes without space", "<row><c r='A1's='1'><v>1</v></c></row><row><c><v>2</v></c></row>", false},
        {"< in an attribute", "<row><c r='A1' x='<'><v>1</v></c></row><row><c><v>2</v></c></row>", false},
        {"NUL byte in text", std::string("<row><c><v>1</v></c></row><row><c><v>2\0</v></c></row>", 46), false},
        {"mismatched tags", "<row><c><v>1</v></row></c>", false,
         "error: The XLSX file contains invalid first worksheet."},
        {"unclosed comment", "<row><c><v>1</v></c></row><!--", false,
         "error: The XLSX file contains invalid first worksheet."},
        {"text outside the root",
         "<?xml version='1.0'?><worksheet><sheetData><row><c><v>1</v></c></row><row><c><v>2</v></c></row>"
         "</sheetData></worksheet>trailing",
         false},
        {"a second root",
         "<?xml version='1.0'?><worksheet><sheetData><row><c><v>1</v></c></row><row><c><v>2</v></c></row>"
         "</sheetData></worksheet><worksheet/>",
         false},
    };
    // These lists serve the indexes used above: t="s" with value 0 finds "zero", and s="1" finds
    // the date style.
    const std::vector<std::string> shared = {"zero"};
    const std::vector<bool> dateStyles = {false, true};
    for (const Case& c : cases) {
        // Cases about what surrounds the root element bring their own whole part; the others are
        // wrapped here.
        const std::string xml = c.rows.starts_with("<?") ? c.rows : testing::worksheetXml(c.rows);
        const std::string tree = worksheetPictured(xml, XmlReading::treeOnly, shared, dateStyles);
        EXPECT_EQ(worksheetPictured(xml, XmlReading::scanThenTree, shared, dateStyles), tree) << c.name;
        // This keeps the scanner's coverage honest: if it started declining a case marked as
        // scanned, scan-then-tree would still agree and hide the loss.
        EXPECT_EQ(worksheetPictured(xml, XmlReading::scanOnly, shared, dateStyles), c.scanned ? tree : "declined")
            << c.name;
        if (c.expected) {
            EXPECT_EQ(tree, c.expected) << c.name;
        }
    }
}

}  // namespace
}  // namespace tallyvane
