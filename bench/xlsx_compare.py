#!/usr/bin/python3
"""The XLSX benchmark: the workbook reader against openpyxl, the npm package "xlsx" and the
floor, on the largest payroll workbook that the archive limits let through.

    xlsx_compare.py [BUILD_DIR]      (default: build-bench; needs its xlsx_read_bench)

The workbook has the core payroll columns and as many rows as keep its worksheet part
just under the 32 MiB entry limit once inflated. Workbooks are written into
BUILD_DIR/xlsx-data and kept for later runs. Prints one PASS or MISS line per target.
"""
import os
import subprocess
import sys
import zipfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ENTRY_LIMIT = 33554432
SHEET_PART = "xl/worksheets/sheet1.xml"
REFUSAL = "An XLSX archive entry expands beyond the safe limit."
OVERSIZED_ROWS = 200000


def run(command, cwd=None):
    """Runs a command; returns its key=value output and its peak memory in KiB."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, cwd=cwd, text=True)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"xlsx bench: {command[0]} failed with status {process.returncode}")
    line = output.strip().splitlines()[-1]
    fields = dict(part.split("=", 1) for part in line.split(" ") if "=" in part)
    if "message=" in line:
        fields["message"] = line.split("message=", 1)[1]
    fields["child_peak_kib"] = usage.ru_maxrss
    return fields


def make_workbook(path, rows):
    if path.exists() and path.stat().st_mtime > (HERE / "xlsx_make_workbook.py").stat().st_mtime:
        return
    print(f"  writing {path.name} with openpyxl ...", flush=True)
    subprocess.run(["/usr/bin/python3", str(HERE / "xlsx_make_workbook.py"), str(path) + ".tmp", str(rows)],
                   check=True)
    os.replace(str(path) + ".tmp", path)


def rows_under_limit(oversized):
    """The most data rows whose worksheet part stays under the entry limit. Rows are written
    in the same order with the same string indices whatever their number, so the part for
    n rows is the first n + 1 rows of the oversized part plus its closing tail."""
    with zipfile.ZipFile(oversized) as archive:
        sheet = archive.read(SHEET_PART)
    tail = len(sheet) - sheet.rindex(b"</sheetData>")
    row_ends, at = [], 0
    while (at := sheet.find(b"</row>", at)) >= 0:
        at += len(b"</row>")
        row_ends.append(at)
    fitting = [n for n, end in enumerate(row_ends) if end + tail < ENTRY_LIMIT]
    return fitting[-1]  # row_ends[n] closes the header and n data rows


def sheet_size(path):
    with zipfile.ZipFile(path) as archive:
        return archive.getinfo(SHEET_PART).file_size


def npm_package(build):
    folder = build / "npm"
    if not (folder / "node_modules" / "xlsx").exists():
        print("  installing the npm package xlsx ...", flush=True)
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "install", "--prefix", str(folder), "--no-audit", "--no-fund", "--loglevel=error",
                        "xlsx"], check=True, stdout=subprocess.DEVNULL)
    return folder


def verdict(passed, text):
    print(f"{'PASS' if passed else 'MISS'}  {text}")
    return passed


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent / "build-bench").resolve()
    reader = build / "bench" / "xlsx_read_bench"
    data = build / "xlsx-data"
    data.mkdir(parents=True, exist_ok=True)

    print("XLSX workbook read")
    oversized = data / f"payroll-{OVERSIZED_ROWS}.xlsx"
    make_workbook(oversized, OVERSIZED_ROWS)
    rows = rows_under_limit(oversized)
    workbook = data / f"payroll-{rows}.xlsx"
    make_workbook(workbook, rows)
    part = sheet_size(workbook)
    npm = npm_package(build)

    ours = run([str(reader), "read", str(workbook), "3"])
    memory = run([str(reader), "read", str(workbook), "1"])
    floor = run([str(reader), "floor", str(workbook), "5"])
    openpyxl = run(["/usr/bin/python3", str(HERE / "xlsx_read_openpyxl.py"), str(workbook)])
    sheetjs = run(["node", str(HERE / "xlsx_read_npm.js"), str(workbook), str(npm)])
    refusal = run([str(reader), "refuse", str(oversized)])

    seconds = float(ours["seconds"])
    peak = int(memory["peak_kib"]) * 1024
    print(f"  workbook: {rows:,} data rows, {workbook.stat().st_size / 2**20:.1f} MiB file, worksheet part "
          f"{part:,} bytes inflated ({part / 2**20:.2f} MiB)")
    print(f"  readWorkbookTable     {seconds:8.3f} s   peak {peak / 2**20:7.1f} MiB   rows {ours['rows']}")
    print(f"  floor: inflate + scan {float(floor['seconds']):8.3f} s   peak {int(floor['peak_kib']) / 1024:7.1f} MiB"
          f"   cells {floor['cells']}")
    print(f"  openpyxl read-only    {float(openpyxl['seconds']):8.3f} s   peak "
          f"{openpyxl['child_peak_kib'] / 1024:7.1f} MiB   rows {openpyxl['rows']}")
    print(f"  npm xlsx              {float(sheetjs['seconds']):8.3f} s   peak "
          f"{sheetjs['child_peak_kib'] / 1024:7.1f} MiB   rows {sheetjs['rows']}")
    print(f"  {OVERSIZED_ROWS:,}-row workbook (part {sheet_size(oversized):,} bytes): "
          f"{refusal.get('message', 'not refused')}")

    expected_rows = rows + 1  # both comparisons count the header row too
    ok = all([
        verdict(int(ours["rows"]) == rows and int(openpyxl["rows"]) == expected_rows
                and int(sheetjs["rows"]) == expected_rows, f"every reader read all {rows:,} rows"),
        verdict(float(openpyxl["seconds"]) >= 30 * seconds,
                f"XLSX read {float(openpyxl['seconds']) / seconds:.1f}x faster than openpyxl (target 30x)"),
        verdict(float(sheetjs["seconds"]) >= 10 * seconds,
                f"XLSX read {float(sheetjs['seconds']) / seconds:.1f}x faster than npm xlsx (target 10x)"),
        verdict(seconds <= 3 * float(floor["seconds"]),
                f"XLSX read {seconds / float(floor['seconds']):.2f}x the floor (target at most 3x)"),
        verdict(peak <= 10 * part, f"XLSX read peak memory {peak / part:.2f}x the worksheet part (target at most 10x)"),
        verdict(refusal.get("message") == REFUSAL, f"the {OVERSIZED_ROWS:,}-row workbook is refused with \"{REFUSAL}\""),
    ])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
