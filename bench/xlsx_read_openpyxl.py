#!/usr/bin/python3
"""Reads the first worksheet of a workbook with openpyxl in read-only mode, all cell values
row by row, as a comparison for the workbook reader. Prints seconds=... rows=..."""
import sys
import time

import openpyxl

start = time.perf_counter()
workbook = openpyxl.load_workbook(sys.argv[1], read_only=True)
rows = sum(1 for _ in workbook.worksheets[0].iter_rows(values_only=True))
workbook.close()
print(f"seconds={time.perf_counter() - start:.4f} rows={rows}")
