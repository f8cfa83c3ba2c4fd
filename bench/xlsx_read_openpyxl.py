#!/usr/bin/python3
"""Reads the first worksheet of a workbook with openpyxl in read-only mode, all cell values
row by row, as a comparison for the workbook reader. Prints seconds=... cpu_seconds=...
rows=... peak_kib=... (the peak resident size, VmHWM)."""
import re
import sys
import time

import openpyxl

start, cpu_start = time.perf_counter(), time.process_time()
workbook = openpyxl.load_workbook(sys.argv[1], read_only=True)
rows = sum(1 for _ in workbook.worksheets[0].iter_rows(values_only=True))
workbook.close()
seconds, cpu_seconds = time.perf_counter() - start, time.process_time() - cpu_start
with open("/proc/self/status") as status:
    peak = re.search(r"VmHWM:\s*(\d+)", status.read()).group(1)
print(f"seconds={seconds:.4f} cpu_seconds={cpu_seconds:.4f} rows={rows} peak_kib={peak}")
