#!/usr/bin/python3
"""Writes a payroll workbook for the XLSX benchmark with Debian's openpyxl.

    xlsx_make_workbook.py OUT.xlsx ROWS

The core columns (ID, name, department, gross, net, bank account, start date), ROWS data
rows under one header row, written in write-only mode: text as shared strings, pay as
numbers, the start date as a date serial with a date format. The rows are the same on
every run.

openpyxl 3.0 writes every text cell inline and no shared-strings part at all. Spreadsheet
programs write shared strings, and the reader's speed depends on which it gets, so this
script teaches openpyxl to write them: the cell writer puts text in the workbook's string
table, and the package writer adds the string table part, its relationship and its
content type.
"""
import datetime
import random
import sys
from xml.sax.saxutils import escape

import openpyxl
import openpyxl.worksheet._writer as worksheet_writer
from openpyxl.packaging.manifest import Manifest, Override
from openpyxl.packaging.relationship import Relationship
from openpyxl.workbook._writer import WorkbookWriter
from openpyxl.writer.excel import ExcelWriter
from openpyxl.xml.constants import SHARED_STRINGS, SHEET_MAIN_NS
from openpyxl.xml.functions import Element, SubElement

SHARED_STRINGS_PART = "xl/sharedStrings.xml"
HEADER = ["Employee ID", "Name", "Department", "Gross Pay", "Net Pay", "Bank Account", "Start Date"]
FIRST_NAMES = ("Ann Bo Carla Dmitri Elif Farid Greta Hiro Ines Jonas Kemal Lena Malik Nora Oskar Priya Quinn "
               "Rosa Sven Tomas Ula Vera Wen Xenia Yusuf Zofia Amir Beatriz Chen Dana").split()
LAST_NAMES = ("Lee Berg Costa Dahl Eriksen Fischer Garcia Hansen Ivanova Jensen Kowalski Larsen Moreau Novak "
              "Olsen Petrov Quist Rossi Schmidt Tanaka Ulrich Varga Weber Xu Yilmaz Zimmer Almeida Brown").split()
DEPARTMENTS = ["Finance", "Sales", "Operations", "Engineering", "Support", "Marketing", "Legal", "Warehouse"]

original_write_cell = worksheet_writer.write_cell


def write_cell_with_shared_strings(xf, worksheet, cell, styled=None):
    if cell.data_type != "s" or cell._value in (None, ""):
        original_write_cell(xf, worksheet, cell, styled)
        return
    attributes = {"r": cell.coordinate, "t": "s"}
    if styled:
        attributes["s"] = f"{cell.style_id}"
    element = Element("c", attributes)
    SubElement(element, "v").text = str(worksheet.parent.shared_strings.add(cell._value))
    xf.write(element)


original_write_worksheets = ExcelWriter._write_worksheets


def write_worksheets_and_strings(self):
    original_write_worksheets(self)
    strings = self.workbook.shared_strings
    if not strings:
        return
    parts = [f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             f'<sst xmlns="{SHEET_MAIN_NS}" count="{len(strings)}" uniqueCount="{len(strings)}">']
    parts.extend(f"<si><t>{escape(text)}</t></si>" for text in strings)
    parts.append("</sst>")
    self._archive.writestr(SHARED_STRINGS_PART, "".join(parts))


original_write_rels = WorkbookWriter.write_rels


def write_rels_with_strings(self):
    if self.wb.shared_strings:
        self.rels.append(Relationship(type="sharedStrings", Target="sharedStrings.xml"))
    return original_write_rels(self)


original_manifest_write = Manifest._write


def manifest_write_with_strings(self, archive, workbook):
    if SHARED_STRINGS_PART in archive.namelist():
        self.Override.append(Override("/" + SHARED_STRINGS_PART, SHARED_STRINGS))
    original_manifest_write(self, archive, workbook)


worksheet_writer.write_cell = write_cell_with_shared_strings
ExcelWriter._write_worksheets = write_worksheets_and_strings
WorkbookWriter.write_rels = write_rels_with_strings
Manifest._write = manifest_write_with_strings


def payroll_rows(count):
    rng = random.Random(20240601)
    first_day = datetime.date(1995, 1, 1)
    for n in range(1, count + 1):
        gross = round(rng.uniform(1800, 12000), 2)
        yield [
            f"E{n:06d}",
            f"{rng.choice(FIRST_NAMES)} {rng.choice(LAST_NAMES)}",
            rng.choice(DEPARTMENTS),
            gross,
            round(gross * rng.uniform(0.58, 0.76), 2),
            "DE" + "".join(rng.choice("0123456789") for _ in range(20)),
            first_day + datetime.timedelta(days=rng.randrange(0, 10950)),
        ]


def main():
    out, rows = sys.argv[1], int(sys.argv[2])
    workbook = openpyxl.Workbook(write_only=True)
    sheet = workbook.create_sheet("Payroll")
    sheet.append(HEADER)
    for row in payroll_rows(rows):
        sheet.append(row)
    workbook.save(out)


if __name__ == "__main__":
    main()
