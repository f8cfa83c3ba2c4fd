/*
 * Builds small workbooks in memory, part by part, and compares what the workbook reader makes of
 * them with a one-string picture of the table or the refusal. The helpers nest: text and value
 * write cells, row wraps them, and book puts rows into a worksheet and that into an archive with
 * the given parts replaced. Several tests hand lists of such archives to expectCases. The tests
 * with very many rows or levels guard time, memory and stack use, which small inputs would not
 * show.
 */
#include <gtest/gtest.h>

#include <map>

#include "import/workbook_parts.h"
#include "import/workbook_reader.h"
#include "import/zip_archive.h"
#include "workbook_test_support.h"
#include "zip_test_writer.h"

namespace tallyvane {
namespace {

using testing::makeWorkbook;
using testing::readWorkbookPictured;
using testing::worksheetXml;
using Parts = std::map<std::string, std::string>;

// An inline-string cell, a value cell (with a style), a row.
std::string text(std::string_view ref, std::string_view value) {
    // The value goes into the XML unescaped, so a caller that needs & or < must write the
    // reference itself. Only the letters of ref place the cell; the row number in it is not used.
    return "<c r=\"" + std::string(ref) + "\" t=\"inlineStr\"><is><t>" + std::string(value) + "</t></is></c>";
}
// The attributes follow the closing quote of r directly and must therefore begin with a space, as
// in ' t="s"'.
std::string value(std::string_view ref, std::string_view v, std::string_view attributes = "") {
    return "<c r=\"" + std::string(ref) + "\"" + std::string(attributes) + "><v>" + std::string(v) + "</v></c>";
}
std::string row(std::string_view cells) { return "<row>" + std::string(cells) + "</row>"; }
// Three labels fix the width at three, so under this header each data row shows two bars: "1||" is
// 1 and two empty cells.
const std::string kHeader = row(text("A1", "a") + text("B1", "b") + text("C1", "c"));

// An entry in parts replaces the default part of that path or adds one, and empty text leaves the
// part out, which is how the missing-part cases are made.
std::string book(std::string_view rows, const Parts& parts = {}) { return makeWorkbook(worksheetXml(rows), parts); }

// The extra text goes before the sheets element, where workbookPr belongs in a workbook part.
std::string workbookXml(std::string_view sheets, std::string_view extra = "") {
    return "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
           std::string(extra) + "<sheets>" + std::string(sheets) + "</sheets></workbook>";
}

std::string relsXml(std::string_view relationships) {
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           std::string(relationships) + "</Relationships>";
}

struct WorkbookCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

// A mismatch is reported under the case's name and the rest of the list still runs.
void expectCases(const std::vector<WorkbookCase>& cases) {
    for (const WorkbookCase& c : cases) EXPECT_EQ(readWorkbookPictured(c.bytes), c.expected) << c.name;
}

// Stored as xl/worksheets/data.xml in the cases below, while sheet1.xml holds other rows or none:
// the label "two" in a picture proves that the relationship was followed.
const std::string kSheetTwo = worksheetXml(row(text("A1", "two")) + row(text("A2", "2")));

TEST(WorkbookReader, FindsTheFirstWorksheet) {
    const std::string twoSheets = workbookXml(
        R"(<sheet name="Hidden" state="hidden" sheetId="1" r:id="rId7"/><sheet name="Shown" r:id="rId1"/>)");
    const std::string sheetOneRows = kHeader + row(text("A2", "1"));
    // Without a usable relationship the reader falls back to xl/worksheets/sheet1.xml: no part, an
    // unknown id, an empty target and no id on the sheet all end there. A relationship that names
    // a part the archive lacks is refused instead. Targets resolve against xl/, so
    // "worksheets/data.xml", "/xl/worksheets/data.xml" and "../xl/worksheets/data.xml" are the
    // same part. The sheet without an id is read although its relationships are not XML, so they
    // cause no refusal when they are not needed.
    expectCases({
        {"hidden first sheet is read",
         book(sheetOneRows,
              {{"xl/workbook.xml", twoSheets},
               {"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
                                                      R"(<Relationship Id="rId7" Target="worksheets/data.xml"/>)")},
               {"xl/worksheets/data.xml", kSheetTwo}}),
         "[Hidden]\ntwo\n2\n"},
        {"no relationships part: sheet1.xml",
         book(sheetOneRows, {{"xl/_rels/workbook.xml.rels", ""}, {"xl/worksheets/data.xml", kSheetTwo}}),
         "[Data]\na|b|c\n1||\n"},
        {"unknown relationship id: sheet1.xml",
         book(sheetOneRows,
              {{"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="rId2" Target="worksheets/data.xml"/>)")}}),
         "[Data]\na|b|c\n1||\n"},
        {"empty target: sheet1.xml",
         book(sheetOneRows, {{"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="rId1" Target=""/>)")}}),
         "[Data]\na|b|c\n1||\n"},
        {"sheet without relationship id: sheet1.xml",
         book(sheetOneRows, {{"xl/workbook.xml", workbookXml(R"(<sheet name="Plain"/>)")},
                             {"xl/_rels/workbook.xml.rels", "not even XML"}}),
         "[Plain]\na|b|c\n1||\n"},
        {"relative target",
         book("", {{"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="rId1" Target="worksheets/data.xml"/>)")},
                   {"xl/worksheets/data.xml", kSheetTwo}}),
         "[Data]\ntwo\n2\n"},
        {"absolute target",
         book("",
              {{"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="rId1" Target="/xl/worksheets/data.xml"/>)")},
               {"xl/worksheets/data.xml", kSheetTwo}}),
         "[Data]\ntwo\n2\n"},
        {"prefixed sheet and relationship elements, first Id match wins",
         book(
             "",
             {{"xl/workbook.xml",
               R"(<x:workbook xmlns:x="urn:x" xmlns:rel="urn:r"><x:sheets><x:sheet name="P" rel:id="A"/></x:sheets></x:workbook>)"},
              {"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="A" Target="../xl/worksheets/data.xml"/>)"
                                                     R"(<Relationship Id="A" Target="worksheets/sheet1.xml"/>)")},
              {"xl/worksheets/data.xml", kSheetTwo}}),
         "[P]\ntwo\n2\n"},
        {"sheet without a name", book(sheetOneRows, {{"xl/workbook.xml", workbookXml(R"(<sheet r:id="rId1"/>)")}}),
         "[Sheet1]\na|b|c\n1||\n"},
        {"missing worksheet",
         book("",
              {{"xl/_rels/workbook.xml.rels", relsXml(R"(<Relationship Id="rId1" Target="worksheets/data.xml"/>)")}}),
         "error: The XLSX file is missing xl/worksheets/data.xml."},
        {"missing default worksheet", book("", {{"xl/worksheets/sheet1.xml", ""}, {"xl/_rels/workbook.xml.rels", ""}}),
         "error: The XLSX file is missing xl/worksheets/sheet1.xml."},
        {"no sheet element", book(sheetOneRows, {{"xl/workbook.xml", workbookXml("")}}),
         "error: No worksheet was found in this XLSX file."},
        {"missing workbook part", book(sheetOneRows, {{"xl/workbook.xml", ""}}),
         "error: The XLSX file is missing xl/workbook.xml."},
    });
}

TEST(WorkbookReader, PlacesCellsByTheirColumnLetters) {
    // XFD is the 16384th column, 24 * 676 + 6 * 26 + 4, and the last that is read. XFE lies one
    // past it and is dropped, so it does not widen the table.
    std::string farHeader = "<row>" + text("A1", "first") + text("XFD1", "last") + text("XFE1", "skipped") + "</row>";
    const auto columns = [](const Table& table) { return table.headerLabels().size(); };
    const Table wide = readWorkbookTable(book(farHeader + row(text("XFD2", "far"))), "wide.xlsx");
    EXPECT_EQ(columns(wide), 16384u);
    EXPECT_EQ(wide.headerLabels().back(), "last");
    EXPECT_EQ(wide.row(0).cell(16383), "far");

    // A running position starts at A in each row and moves one past each cell placed: after B2,
    // cells without letters go to C and D, and D is past the header. A later cell for the same
    // column wins even when it is empty, so C2 = 1, A2 = 2, C2 = 3 and an empty A2 leave only the
    // 3.
    expectCases({
        {"gap between A1 and C1", book(row(text("A1", "x") + text("C1", "y")) + row(text("A2", "1"))),
         "[Data]\nx||y\n1||\n"},
        {"cells without r follow on",
         book(kHeader + "<row>" + text("B2", "1") + "<c t=\"inlineStr\"><is><t>2</t></is></c><c><v>3</v></c></row>" +
              row("<c><v>x</v></c><c><v>y</v></c>")),
         "[Data]\na|b|c\n|1|2\nx|y|\n"},
        {"reference without letters keeps the running position",
         book(kHeader + row(value("B2", "1") + value("7", "2") + value("", "3"))), "[Data]\na|b|c\n|1|2\n"},
        {"a later cell at the same position replaces it",
         book(kHeader + row(value("C2", "1") + value("A2", "2") + value("C2", "3") + value("A2", ""))),
         "[Data]\na|b|c\n||3\n"},
        {"lower-case references", book(kHeader + row(value("b2", "1"))), "[Data]\na|b|c\n|1|\n"},
        {"cells past the header are dropped", book(kHeader + row(value("A2", "1") + value("E2", "5"))),
         "[Data]\na|b|c\n1||\n"},
        {"a row whose text lies past the header stays", book(kHeader + row(value("E2", "5"))), "[Data]\na|b|c\n||\n"},
        {"blank rows vanish, also before the header",
         book(row(value("A1", " ")) + row("") + "<row/>" + row(text("B3", "\xC2\xA0")) + kHeader +
              row(value("A5", "1")) + row(text("C6", "  "))),
         "[Data]\na|b|c\n1||\n"},
        {"rows are taken in document order, numbers ignored",
         book("<row r=\"9\">" + text("A9", "h") + "</row><row r=\"2\">" + value("A2", "1") + "</row>"),
         "[Data]\nh\n1\n"},
    });
}

TEST(WorkbookReader, ReadsEachKindOfCell) {
    // Indices count the si elements from zero. The fifth, index 4, has two runs and a phonetic
    // run, and all three texts are joined to "Ann Leeph".
    const Parts strings = {{"xl/sharedStrings.xml",
                            "<sst><si><t>zero</t></si><si><t>one</t></si><si><t>two</t></si>"
                            "<si><t>three</t></si><si><r><t>Ann</t></r><r><t> Lee</t></r>"
                            "<rPh><t>ph</t></rPh></si></sst>"}};
    const std::string header = row(text("A1", "v"));
    const auto single = [&](std::string cell) { return book(header + row(cell), strings); };
    // A case whose cell comes out empty adds a row with x: the empty row is dropped, and without
    // another one the table would be refused for having no data row. That covers errors and shared
    // string indices that are out of range, negative or not whole. Numbers keep the spelling of
    // the file, so "1E-3" is not turned into 0.001.
    expectCases({
        {"shared string", single(value("A2", "2", " t=\"s\"")), "[Data]\nv\ntwo\n"},
        {"shared string index with white space", single(value("A2", " 3\n", " t=\"s\"")), "[Data]\nv\nthree\n"},
        {"rich text and phonetic runs joined", single(value("A2", "4", " t=\"s\"")), "[Data]\nv\nAnn Leeph\n"},
        {"shared string index out of range",
         book(header + row(value("A2", "7", " t=\"s\"")) + row(value("A3", "x")), strings), "[Data]\nv\nx\n"},
        {"negative and non-integer indices",
         book(header + row(value("A2", "-1", " t=\"s\"") + value("A2", "1.0", " t=\"s\"")) + row(value("A3", "x")),
              strings),
         "[Data]\nv\nx\n"},
        {"no shared strings part", book(header + row(value("A2", "0", " t=\"s\"")) + row(value("A3", "x"))),
         "[Data]\nv\nx\n"},
        {"inline string with runs",
         single(R"(<c r="A2" t="inlineStr"><is><r><t>a</t></r><r><t xml:space="preserve"> b</t></r></is></c>)"),
         "[Data]\nv\na b\n"},
        {"boolean 1", single(value("A2", "1", " t=\"b\"")), "[Data]\nv\nTRUE\n"},
        {"boolean 0", single(value("A2", "0", " t=\"b\"")), "[Data]\nv\nFALSE\n"},
        {"boolean without value", single(R"(<c r="A2" t="b"/>)"), "[Data]\nv\nFALSE\n"},
        {"error cell is empty", book(header + row(value("A2", "#DIV/0!", " t=\"e\"")) + row(value("A3", "x"))),
         "[Data]\nv\nx\n"},
        {"formula with cached value", single(R"(<c r="A2"><f>1+1</f><v>2</v></c>)"), "[Data]\nv\n2\n"},
        {"formula string", single(R"(<c r="A2" t="str"><f>A1&amp;"!"</f><v>v!</v></c>)"), "[Data]\nv\nv!\n"},
        {"numbers stay as written", book(header + row(value("A2", "1E-3")) + row(value("A3", "0.30000000000000004"))),
         "[Data]\nv\n1E-3\n0.30000000000000004\n"},
        {"references decoded", single(value("A2", "a&amp;b &lt;&#233;&#x41;&gt;")),
         "[Data]\nv\na&b <\xC3\xA9"
         "A>\n"},
        {"CDATA kept", single("<c r=\"A2\"><v><![CDATA[<12>]]></v></c>"), "[Data]\nv\n<12>\n"},
        {"malformed UTF-8 replaced", single(value("A2", "caf\xE9")), "[Data]\nv\ncaf\xEF\xBF\xBD\n"},
        {"first v element only", single(R"(<c r="A2"><v>1</v><v>2</v></c>)"), "[Data]\nv\n1\n"},
    });
}

TEST(WorkbookReader, WritesDateSerialsUnderDateFormatsAsDates) {
    // Cell formats: 0 general, 1 built-in date 14, 2 two decimals, then the custom codes.
    const std::vector<std::pair<std::string, bool>> codes = {
        {"yyyy-mm-dd", true},  {"DD.MM.YYYY", true}, {"mm:ss", true},
        {"[h]:mm", true},      {"h:mm", true},       {"General", false},
        {"[Red]#,##0", false}, {"[h]", false},       {"0.00&quot;h&quot;", false},
        {"0.00\\h", false},
    };
    std::map<int, std::string> custom;
    // The place in this list is the style number a cell gives in s. Three formats come first, so
    // codes[i] is style 3 + i and style 7 is "h:mm".
    std::vector<int> formats = {0, 14, 2};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Ids from 164 on are for custom formats; lower ones are built in and need no code.
        custom[164 + static_cast<int>(i)] = codes[i].first;
        formats.push_back(164 + static_cast<int>(i));
    }
    const Parts styles = {{"xl/styles.xml", testing::stylesXml(formats, custom)}};
    const auto read = [&](std::string_view v, int style, const Parts& more = {}) {
        Parts parts = styles;
        // This insert keeps what is there, so more can add parts but cannot replace the styles.
        parts.insert(more.begin(), more.end());
        return readWorkbookPictured(
            book(row(text("A1", "d")) + row(value("A2", v, " s=\"" + std::to_string(style) + "\"")), parts));
    };
    EXPECT_EQ(read("45000", 1), "[Data]\nd\n2023-03-15\n");
    EXPECT_EQ(read("45000", 2), "[Data]\nd\n45000\n");
    EXPECT_EQ(read("45000", 0), "[Data]\nd\n45000\n");
    // Thirteen formats end at style 12; a number past them means no date format, not an error.
    EXPECT_EQ(read("45000", 99), "[Data]\nd\n45000\n") << "a style past the list";
    EXPECT_EQ(read("not a number", 1), "[Data]\nd\nnot a number\n");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(read("45000", 3 + static_cast<int>(i)),
                  codes[i].second ? "[Data]\nd\n2023-03-15\n" : "[Data]\nd\n45000\n")
            << codes[i].first;
    }
    // Half a day is noon on the day of serial 0; the time is dropped and only that date is shown.
    EXPECT_EQ(read("0.5", 7), "[Data]\nd\n1899-12-30\n") << "h:mm";
    // The flag is accepted as TRUE in capitals and, below, as 1; serial 0 is then 1904-01-01
    // instead of 1899-12-30.
    const std::string date1904 = workbookXml(R"(<sheet name="Data" r:id="rId1"/>)", R"(<workbookPr date1904="TRUE"/>)");
    EXPECT_EQ(read("0", 1, {{"xl/workbook.xml", date1904}}), "[Data]\nd\n1904-01-01\n");
    const std::string date1904Numeric =
        workbookXml(R"(<sheet name="Data" r:id="rId1"/>)", R"(<workbookPr date1904="1"/>)");
    EXPECT_EQ(read("0", 1, {{"xl/workbook.xml", date1904Numeric}}), "[Data]\nd\n1904-01-01\n");
    EXPECT_EQ(readWorkbookPictured(book(row(text("A1", "d")) + row(value("A2", "45000", " s=\"1\"")),
                                        {{"xl/styles.xml", R"(<styleSheet><xf numFmtId="14"/></styleSheet>)"}})),
              "[Data]\nd\n45000\n")
        << "cell formats outside cellXfs do not count";
}

// A workbook whose worksheet entry holds no bytes at all.
std::string emptyStoredSheet() {
    // The archive is put together by hand because makeWorkbook leaves out a part with empty text.
    // Then the part would be missing; here it is present and invalid, which gives another
    // sentence.
    std::vector<testing::ZipEntry> entries;
    entries.push_back({.name = "xl/workbook.xml",
                       .content = "<workbook><sheets><sheet name='Data'/></sheets></workbook>"});
    // Stored without compression, since a deflated entry holds some bytes even for no content.
    entries.push_back({.name = "xl/worksheets/sheet1.xml", .deflated = false});
    return testing::makeZip(entries);
}

TEST(WorkbookReader, RefusesDeclarationsAndInvalidParts) {
    const std::string rows = row(text("A1", "h")) + row(text("A2", "1"));
    const std::string refused = "error: The XLSX file contains unsupported XML declarations.";
    // Declarations are looked for in the raw text and in any letter case: even one inside a
    // comment is refused. A byte order mark is skipped. A part of one blank is there but has no
    // root, so it is invalid and not missing.
    expectCases({
        {"doctype in lower case", makeWorkbook("<!doctype worksheet>" + worksheetXml(rows)), refused},
        {"entity declaration in shared strings",
         book(rows, {{"xl/sharedStrings.xml", "<sst><!-- <!Entity x 'y'> --></sst>"}}), refused},
        {"doctype in the workbook part",
         book(rows, {{"xl/workbook.xml", "<!DOCTYPE w [<!ENTITY a 'b'>]>" + workbookXml("<sheet name='x'/>")}}),
         refused},
        {"byte order mark", makeWorkbook("\xEF\xBB\xBF" + worksheetXml(rows)), "[Data]\nh\n1\n"},
        {"invalid workbook", book(rows, {{"xl/workbook.xml", "<workbook><sheets>"}}),
         "error: The XLSX file contains invalid workbook metadata."},
        {"invalid relationships", book(rows, {{"xl/_rels/workbook.xml.rels", "<Relationships"}}),
         "error: The XLSX file contains invalid workbook relationships."},
        {"invalid shared strings", book(rows, {{"xl/sharedStrings.xml", "<sst><si></sst>"}}),
         "error: The XLSX file contains invalid shared strings."},
        {"invalid styles", book(rows, {{"xl/styles.xml", "<styleSheet></cellXfs>"}}),
         "error: The XLSX file contains invalid styles."},
        {"invalid worksheet", makeWorkbook(worksheetXml(rows) + "<extra>"),
         "error: The XLSX file contains invalid first worksheet."},
        {"blank worksheet part", makeWorkbook(" "), "error: The XLSX file contains invalid first worksheet."},
        {"empty worksheet entry", emptyStoredSheet(), "error: The XLSX file contains invalid first worksheet."},
        {"too few rows", book(row(text("A1", "h"))), "error: The file needs a header row and at least one data row."},
        {"archive failure", "PK\x03\x04 not really an archive",
         "error: This XLSX file is not a valid ZIP-based workbook."},
    });
}

TEST(WorkbookReader, AcceptsTwoHundredThousandRowsHeaderIncluded) {
    // Each cell has no reference and so lands in column A; row 1 becomes the header.
    const auto sheetOf = [](std::size_t rows) {
        std::string xml;
        xml.reserve(rows * 24);
        for (std::size_t r = 1; r <= rows; ++r) xml += "<row><c><v>" + std::to_string(r) + "</v></c></row>";
        return makeWorkbook(worksheetXml(xml));
    };
    const std::string limit = sheetOf(200000);
    // The header counts toward the limit but not in rowCount, hence 199999.
    EXPECT_EQ(readWorkbookTable(limit, "big.xlsx").rowCount(), 199999u);
    EXPECT_EQ(testing::importSentence([&] { (void)readWorkbookTable(sheetOf(200001), "big.xlsx"); }),
              "The file has more than 200000 rows.");
    // Malformed XML after the limit: the part is refused as invalid, as a full parse would.
    const std::string broken = makeWorkbook(worksheetXml([] {
        std::string xml;
        for (int r = 1; r <= 200001; ++r) xml += "<row><c><v>1</v></c></row>";
        return xml + "<row>";
    }()));
    EXPECT_EQ(testing::importSentence([&] { (void)readWorkbookTable(broken, "big.xlsx"); }),
              "The XLSX file contains invalid first worksheet.");
}

// Many cells of one large shared string cost a place each, never a copy; a far-off cell costs
// its own row only.
TEST(WorkbookReader, SharesTextAndSpellsOutOnlyTheHeaderWidth) {
    // One MiB: copied into 100000 rows it would take about 105 GB, so in practice the test can end
    // only if the rows share it.
    const std::string large(1 << 20, 'x');
    std::string rows = row(text("A1", "h") + text("B1", "i"));
    // The second cell stands in column 16384, far past the two header columns, and is dropped.
    // Padding each row up to it would make over 1.6 billion cells.
    for (int r = 0; r < 100000; ++r) rows += "<row><c t=\"s\"><v>0</v></c><c r=\"XFD1\"><v>far</v></c></row>";
    const Table table =
        readWorkbookTable(book(rows, {{"xl/sharedStrings.xml", testing::sharedStringsXml({large})}}), "big.xlsx");
    ASSERT_EQ(table.rowCount(), 100000u);
    EXPECT_EQ(table.row(99999).cellText("h"), large);
    EXPECT_EQ(table.row(99999).cellText("i"), "");
}

TEST(WorkbookReader, SurvivesDeepNesting) {
    std::string open, close;
    // 100000 levels are enough to exhaust a usual stack in code that recurses once per element,
    // whether it parses, searches or frees a tree.
    for (int i = 0; i < 100000; ++i) {
        open += "<a>";
        close += "</a>";
    }
    const std::string rows = row(text("A1", "h")) + row(text("A2", "1"));
    // The sheet, the value and the third row are found below the nested elements, so the search is
    // not limited to direct children. In the tree case the row for A3 sits 100000 levels down and
    // still counts. The unclosed case must end as a refusal.
    expectCases({
        {"deep workbook part",
         book(rows, {{"xl/workbook.xml", "<workbook>" + open + "<sheet name=\"Deep\"/>" + close + "</workbook>"}}),
         "[Deep]\nh\n1\n"},
        {"deep cell",
         makeWorkbook(worksheetXml(row(text("A1", "h")) + "<row><c>" + open + "<v>1</v>" + close + "</c></row>")),
         "[Data]\nh\n1\n"},
        // A processing instruction inside the root is left to the document tree.
        {"deep worksheet read as a tree",
         makeWorkbook(worksheetXml(rows + "<?pi?>" + open + row(value("A3", "2")) + close)), "[Data]\nh\n1\n2\n"},
        {"deep and unclosed", makeWorkbook(worksheetXml(rows + open)),
         "error: The XLSX file contains invalid first worksheet."},
    });
}

// Rows inside rows, cells inside cells and texts inside texts are written by no spreadsheet
// program; read as they stand, each would take every element below it along, in time that
// grows with the square of the nesting. They are refused, as quickly as any part is read.
TEST(WorkbookReader, RefusesNestedRowsCellsAndTexts) {
    // If each level collected everything below it, 200000 levels would mean about 20 billion
    // steps; a test that hangs here points to that.
    constexpr int kDepth = 200000;
    const auto nested = [](std::string_view open, std::string_view middle, std::string_view close) {
        std::string xml;
        // The exact final length: one open and one close tag per level plus the middle.
        xml.reserve((open.size() + close.size()) * kDepth + middle.size());
        for (int i = 0; i < kDepth; ++i) xml += open;
        xml += middle;
        for (int i = 0; i < kDepth; ++i) xml += close;
        return xml;
    };
    const std::string header = row(text("A1", "h"));
    const std::string invalidSheet = "error: The XLSX file contains invalid first worksheet.";
    const std::string invalidStrings = "error: The XLSX file contains invalid shared strings.";
    // The cell in A2 refers to string 0, so the sheet needs the shared strings that are being
    // tested.
    const auto withStrings = [&](const std::string& strings) {
        return book(header + row(value("A2", "0", " t=\"s\"")),
                    {{"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"}});
    };
    // Each refusal names the part the nesting is in: the first worksheet for rows, cells and
    // inline texts, the shared strings for si and t there. A prefix makes no difference.
    const std::vector<WorkbookCase> cases = {
        {"rows in rows", book(header + nested("<row>", value("A2", "1"), "</row>")), invalidSheet},
        {"rows in rows, prefixed", book(header + nested("<x:row>", "", "</x:row>")), invalidSheet},
        {"cells in cells", book(header + row(nested("<c>", "<v>1</v>", "</c>"))), invalidSheet},
        {"texts in texts", book(header + row("<c t=\"inlineStr\"><is>" + nested("<t>", "x", "</t>") + "</is></c>")),
         invalidSheet},
        {"shared strings in shared strings", withStrings(nested("<si>", "<t>x</t>", "</si>")), invalidStrings},
        {"texts in texts of a shared string", withStrings("<si>" + nested("<t>", "x", "</t>") + "</si>"),
         invalidStrings},
        // Cells outside rows are not read, so they may nest.
        {"cells in cells outside rows",
         book(header + "<x>" + nested("<c>", "<v>1</v>", "</c>") + "</x>" + row(value("A2", "2"))), "[Data]\nh\n2\n"},
    };
    for (const WorkbookCase& c : cases) {
        // Only the start of a wrong picture: it may hold a row for every level.
        EXPECT_EQ(readWorkbookPictured(c.bytes).substr(0, 200), c.expected) << c.name;
    }
}

// Every element has a prefix, and the other parts bind x to "urn:x" instead of the spreadsheet
// namespace, so only the name after the colon can decide. B1 takes "when" from string 0, and B2
// becomes a date through style 1, format 14.
TEST(WorkbookReader, ReadsPrefixedElements) {
    const std::string sheet =
        R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>)"
        R"(<x:row><x:c r="A1" t="inlineStr"><x:is><x:t>name</x:t></x:is></x:c><x:c r="B1" t="s"><x:v>0</x:v></x:c></x:row>)"
        R"(<x:row><x:c r="A2"><x:v>7</x:v></x:c><x:c r="B2" s="1"><x:v>45000</x:v></x:c></x:row>)"
        R"(</x:sheetData></x:worksheet>)";
    const Parts parts = {
        {"xl/sharedStrings.xml", R"(<x:sst xmlns:x="urn:x"><x:si><x:t>when</x:t></x:si></x:sst>)"},
        {"xl/styles.xml",
         R"(<x:styleSheet xmlns:x="urn:x"><x:cellXfs><x:xf numFmtId="0"/><x:xf numFmtId="14"/></x:cellXfs></x:styleSheet>)"},
    };
    EXPECT_EQ(readWorkbookPictured(makeWorkbook(sheet, parts)), "[Data]\nname|when\n7|2023-03-15\n");
}

TEST(ReadSharedStrings, KeepsWhiteSpaceAndCdata) {
    // The scanner and the tree must give the same five texts. White space stays even without
    // xml:space, the CRLF becomes one line feed as XML asks, and the empty si still yields a text,
    // since dropping it would shift the indices after it.
    const std::string xml =
        R"(<sst><si><t> </t></si><si><t xml:space="preserve">  a  </t></si><si><t><![CDATA[<b>]]></t></si>)"
        "<si><t>line\r\nend</t></si><si/></sst>";
    for (const XmlReading reading : {XmlReading::scanOnly, XmlReading::treeOnly}) {
        const std::string zip = testing::makeZip({{.name = "xl/sharedStrings.xml", .content = xml}});
        XlsxArchive archive = openArchive(zip);
        std::string store;
        std::vector<std::string> texts;
        // The spans are offsets into store, which starts empty for each reading; the texts are
        // copied out by them.
        for (const TextSpan span : readSharedStrings(archive, store, reading))
            texts.push_back(store.substr(span.offset, span.length));
        EXPECT_EQ(texts, (std::vector<std::string>{" ", "  a  ", "<b>", "line\nend", ""})) << static_cast<int>(reading);
    }
}

}  // namespace
}  // namespace tallyvane
