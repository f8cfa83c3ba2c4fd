#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The seeds are tiny on purpose: libFuzzer grows the corpus itself, and small seeds keep
each run fast. Run again after changing a seed; the output is the same on every run.
Only the named seeds below are (over)written: other files in the folders, such as inputs
libFuzzer found and that were kept (fuzz/corpus/workbook_parts), stay as they are. A seed
dropped from this script is deleted by hand.
"""
import io
import zipfile
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"

WORKBOOK = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
    '<workbookPr{date1904}/><sheets><sheet name="Payroll" sheetId="1" r:id="rId1"/></sheets></workbook>'
)
RELS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
    'Target="{target}"/></Relationships>'
)
SHARED = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="5" uniqueCount="5">'
    '<si><t>Employee ID</t></si><si><t>Name</t></si><si><t>Gross</t></si>'
    '<si><r><t>Ann </t></r><r><t xml:space="preserve">Lee</t></r></si><si><t>Start</t></si></sst>'
)
STYLES = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
    '<numFmts count="2"><numFmt numFmtId="164" formatCode="yyyy-mm-dd"/>'
    '<numFmt numFmtId="165" formatCode="0.00&quot;h&quot;"/></numFmts>'
    '<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs>'
    '</styleSheet>'
)
SHEET_HEAD = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
)
SHEET_SHARED = SHEET_HEAD + (
    '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c>'
    '<c r="D1" t="s"><v>4</v></c></row>'
    '<row r="2"><c r="A2"><v>17</v></c><c r="B2" t="s"><v>3</v></c><c r="C2"><v>1234.5</v></c>'
    '<c r="D2" s="1"><v>45000</v></c></row>'
    '<row r="3"><c r="A3" t="inlineStr"><is><t>18</t></is></c><c t="b"><v>1</v></c><c t="e"><v>#N/A</v></c>'
    '<c r="D3" s="2"><v>45000.75</v></c><c r="XFD3" s="3"><v>0.5</v></c></row>'
    '</sheetData></worksheet>'
)
SHEET_INLINE = SHEET_HEAD + (
    '<row r="1"><c r="A1" t="inlineStr"><is><t>id</t></is></c><c r="C1" t="inlineStr"><is><t>pay</t></is></c></row>'
    '<row r="2"><c r="A2" t="str"><v>7</v></c><c r="C2"><f>1+1</f><v>2</v></c></row>'
    '<row r="4"><x:c xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" r="A4">'
    '<x:v><![CDATA[8]]></x:v></x:c><c r="B4" t="s"><v>99</v></c></row>'
    '</sheetData></worksheet>'
)


def zip_bytes(parts, method, comment=b""):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, text in parts:
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = method
            archive.writestr(info, text.encode("utf-8") if isinstance(text, str) else text)
        archive.comment = comment
    return buffer.getvalue()


def workbook_parts(sheet, target="worksheets/sheet1.xml", date1904="", shared=True, styles=True, rels=True):
    parts = [("xl/workbook.xml", WORKBOOK.format(date1904=date1904))]
    if rels:
        parts.append(("xl/_rels/workbook.xml.rels", RELS.format(target=target)))
    if shared:
        parts.append(("xl/sharedStrings.xml", SHARED))
    if styles:
        parts.append(("xl/styles.xml", STYLES))
    sheet_path = "xl/" + target.lstrip("/") if not target.startswith("/") else target.lstrip("/")
    parts.append((sheet_path if rels else "xl/worksheets/sheet1.xml", sheet))
    return parts


def workbooks():
    stored, deflated = zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED
    return {
        "shared-stored.xlsx": zip_bytes(workbook_parts(SHEET_SHARED), stored),
        "shared-deflated.xlsx": zip_bytes(workbook_parts(SHEET_SHARED), deflated),
        "inline-1904.xlsx": zip_bytes(
            workbook_parts(SHEET_INLINE, target="/xl/worksheets/data.xml", date1904=' date1904="true"',
                           shared=False), stored),
        "no-rels.xlsx": zip_bytes(workbook_parts(SHEET_INLINE, rels=False, styles=False), deflated,
                                  comment=b"made for fuzzing"),
        "empty-archive.xlsx": zip_bytes([], stored),
    }


def write(target, files):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (folder / name).write_bytes(content if isinstance(content, bytes) else content.encode("utf-8"))


def main():
    write("delimited", {
        "crlf.csv": "a,b\r\n1,2\r\n",
        "semicolon.csv": "name;amount\nAnn;1,5\n",
        "quotes.csv": '"x,""y""",z\n"multi\nline",q\n"ab"c,d"e\n',
        "utf16.csv": b"\xff\xfe" + "ID\tName\r\n1\tZo\u00eb \U0001F600\r\n".encode("utf-16-le"),
        "utf8-mark.tsv": b"\xef\xbb\xbfID\tName\n1\tcaf\xc3\xa9\n",
        "latin1.csv": b"caf\xe9,x\n1,2\n",
        "keys.csv": "Name,name , NAME,,__proto__,Prototype,constructor\n1,2,3,4,5,6,7\n,,,\n \u00a0,\t\n",
        "lone-cr.csv": "a,b\r1,2\r",
        "payroll.csv": "Employee ID,Name,Gross Pay,Bank Account\nE1,Ann Lee,\"1,234.50\",DE89 3704 0044 0532 0130 00\n"
                       "E2,Bo,(12.00),\n",
    })
    write("amount", {
        "plain": "1234.5", "dollar": "$1,234.50", "accounting": "(1,234.50)", "space-comma": "1 234,50",
        "comma-one": "12,5", "both": "1.234,56", "euro": "EUR 2.500,00", "apostrophe": "1'234.50",
        "code": "USD -45", "trailing-minus": "100-", "exponent": "1e5", "dots": "1.2.3", "point": ".5",
        "double-minus": "--5", "zero": "(0)", "typographic-minus": "\u22125", "huge": "9" * 330,
        "nbsp": "\u00a01\u00a0234,56\u00a0",
    })
    xlsx = workbooks()
    write("workbook", xlsx)
    write("archive", {**xlsx, "dup-names.zip": zip_bytes(
        [("/xl//./workbook.xml", "a"), ("xl/workbook.xml", "b"), ("XL\\x.xml", "c")], zipfile.ZIP_DEFLATED)})

    separator = "\n====\n"
    def joined(flag, texts):
        return flag + separator.join(texts)
    write("workbook_parts", {
        "shared-stored": joined("0", [WORKBOOK.format(date1904=""), RELS.format(target="worksheets/sheet1.xml"),
                                      SHARED, STYLES, SHEET_SHARED]),
        "shared-deflated": joined("1", [WORKBOOK.format(date1904=' date1904="1"'), RELS.format(
            target="../xl/worksheets/sheet2.xml"), SHARED, STYLES, "", SHEET_SHARED]),
        "inline": joined("0", [WORKBOOK.format(date1904=""), "", "", "", SHEET_INLINE]),
        "no-sheet": joined("0", ['<workbook><sheets/></workbook>']),
    })


if __name__ == "__main__":
    main()
