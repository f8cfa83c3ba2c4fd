#!/usr/bin/python3
"""The XLSX benchmark: the workbook reader against openpyxl, the npm package "xlsx" and the
floor, on the largest payroll workbook that the archive limits let through.

    xlsx_compare.py [BUILD_DIR]      (default: build-bench; needs its tallyvane_bench_xlsx)

bench/run runs it as its part "xlsx".

The workbook has the core payroll columns and as many rows as keep its worksheet part
just under the 32 MiB entry limit once inflated. Workbooks are written into
BUILD_DIR/xlsx-data and kept for later runs. Prints PASS or MISS for each target.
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
REPEATS = 5  # runs of the C++ reads; the best counts
DEBIAN_PYTHON = "/usr/bin/python3"  # with Debian's openpyxl, not the interpreter first on PATH


def run(command):
    """Runs a command; returns the key=value pairs of its last output line. Each program reports
    its own peak memory (VmHWM): the ru_maxrss of a child includes its parent's RSS."""
    result = subprocess.run(command, stdout=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"xlsx bench: {command[0]} failed with status {result.returncode}")
    line = result.stdout.strip().splitlines()[-1]
    fields = dict(part.split("=", 1) for part in line.split(" ") if "=" in part)
    if "message=" in line:
        fields["message"] = line.split("message=", 1)[1]
    return fields


def best_run(command, runs=2):
    """The run with the shortest wall time: on a busy machine, the least disturbed one."""
    return min((run(command) for _ in range(runs)), key=lambda fields: float(fields["seconds"]))


def make_workbook(path, rows):
    if path.exists() and path.stat().st_mtime > (HERE / "xlsx_make_workbook.py").stat().st_mtime:
        return
    print(f"  (writing {path.name} with openpyxl)", file=sys.stderr, flush=True)
    subprocess.run([DEBIAN_PYTHON, str(HERE / "xlsx_make_workbook.py"), str(path) + ".tmp", str(rows)],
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
    """The folder with node_modules/xlsx, installed there on first use; None without npm."""
    folder = build / "npm"
    if not (folder / "node_modules" / "xlsx").exists():
        print("  (installing the npm package xlsx)", file=sys.stderr, flush=True)
        folder.mkdir(parents=True, exist_ok=True)
        try:
            installed = subprocess.run(["npm", "install", "--prefix", str(folder), "--no-audit", "--no-fund",
                                        "--loglevel=error", "xlsx"], stdout=subprocess.DEVNULL)
        except FileNotFoundError:  # no npm on this machine
            return None
        if installed.returncode != 0:
            return None
    return folder


def measure(build):
    """Runs every reader; returns rows of (measure, figure, target, PASS/MISS or "")."""
    reader = build / "bench" / "tallyvane_bench_xlsx"
    if not reader.exists():
        sys.exit(f"{reader} is missing: build with -DTALLYVANE_BENCH=ON (make bench)")
    data = build / "xlsx-data"
    data.mkdir(parents=True, exist_ok=True)
    oversized = data / f"payroll-{OVERSIZED_ROWS}.xlsx"
    make_workbook(oversized, OVERSIZED_ROWS)
    # In a process of its own, which holds the oversized part, so that this one stays small.
    rows = int(subprocess.run([DEBIAN_PYTHON, __file__, "--rows-under-limit", str(oversized)], check=True,
                              stdout=subprocess.PIPE, text=True).stdout)
    workbook = data / f"payroll-{rows}.xlsx"
    make_workbook(workbook, rows)
    part = sheet_size(workbook)
    npm = npm_package(build)

    ours = run([str(reader), "read", str(workbook), str(REPEATS)])
    memory = run([str(reader), "read", str(workbook), "1"])
    floor = run([str(reader), "floor", str(workbook), str(REPEATS)])
    openpyxl = best_run([DEBIAN_PYTHON, str(HERE / "xlsx_read_openpyxl.py"), str(workbook)])
    sheetjs = best_run(["node", str(HERE / "xlsx_read_npm.js"), str(workbook), str(npm)]) if npm else \
        {"seconds": "nan", "cpu_seconds": "nan", "rows": "0", "peak_kib": "0"}
    refusal = run([str(reader), "refuse", str(oversized)])

    wall = {name: float(fields["seconds"]) for name, fields in
            (("ours", ours), ("floor", floor), ("openpyxl", openpyxl), ("npm", sheetjs))}
    cpu = {name: float(fields["cpu_seconds"]) for name, fields in
           (("ours", ours), ("floor", floor), ("openpyxl", openpyxl), ("npm", sheetjs))}
    peak = int(memory["peak_kib"]) * 1024
    all_rows = int(ours["rows"]) == rows and int(openpyxl["rows"]) == rows + 1 and int(sheetjs["rows"]) == rows + 1
    message = refusal.get("message", "not refused")

    def verdict(met):
        return "PASS" if met else "MISS"

    def times(name):
        return f"{wall[name]:.3f} s (CPU {cpu[name]:.3f} s)"

    def speed_up(name):
        return f"{wall[name] / wall['ours']:.1f} x (CPU {cpu[name] / cpu['ours']:.1f} x)"

    return [
        ("workbook: data rows, worksheet part inflated",
         f"{rows:,} rows, {part:,} B, file {workbook.stat().st_size / 2**20:.1f} MiB", f"part < {ENTRY_LIMIT:,} B",
         verdict(part < ENTRY_LIMIT)),
        (f"readWorkbookTable, best of {REPEATS}", f"{times('ours')}, {ours['rows']} rows",
         f"all {rows:,} rows in every reader", verdict(all_rows)),
        (f"floor: inflate 2 parts + find cells, best of {REPEATS}", f"{times('floor')}, {floor['cells']} cells", "", ""),
        ("openpyxl read-only, best of 2", f"{times('openpyxl')}, peak {int(openpyxl['peak_kib']) / 1024:.0f} MiB",
         "", ""),
        ("npm xlsx: read + sheet_to_json, best of 2", f"{times('npm')}, peak {int(sheetjs['peak_kib']) / 1024:.0f} MiB"
         if npm else "not measured: npm install failed", "", ""),
        ("speed-up over openpyxl (wall)", speed_up("openpyxl"), ">= 30 x", verdict(wall["openpyxl"] >= 30 * wall["ours"])),
        ("speed-up over npm xlsx (wall)", speed_up("npm"), ">= 10 x", verdict(wall["npm"] >= 10 * wall["ours"])),
        ("readWorkbookTable against the floor (wall)",
         f"{wall['ours'] / wall['floor']:.2f} x (CPU {cpu['ours'] / cpu['floor']:.2f} x)", "<= 3 x floor",
         verdict(wall["ours"] <= 3 * wall["floor"])),
        ("readWorkbookTable peak RSS (VmHWM)", f"{peak / 2**20:.1f} MiB = {peak / part:.2f} x part",
         "<= 10 x part", verdict(peak <= 10 * part)),
        (f"{OVERSIZED_ROWS:,}-row workbook ({sheet_size(oversized):,} B part)", message, "refused, limit sentence",
         verdict(message == REFUSAL)),
    ]


def main():
    if sys.argv[1:2] == ["--rows-under-limit"]:
        print(rows_under_limit(sys.argv[2]))
        return 0
    build = Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent / "build-bench").resolve()
    rows = measure(build)
    for measure_name, figure, target, result in rows:
        print(f"{measure_name:50}  {figure:52}  {target:34}  {result}")
    return 0 if all(result != "MISS" for *_, result in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
