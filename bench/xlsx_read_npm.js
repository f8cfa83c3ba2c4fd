// Reads the first worksheet of a workbook with the npm package "xlsx" (read, then sheet
// to rows), as a comparison for the workbook reader. Prints seconds=... cpu_seconds=...
// rows=... peak_kib=... (the peak resident size, VmHWM).
// The package is installed at bench time; its folder comes as the second argument.
const fs = require("fs");
const path = require("path");
const XLSX = require(path.join(process.argv[3], "node_modules", "xlsx"));

const start = process.hrtime.bigint();
const cpuStart = process.cpuUsage();
const workbook = XLSX.read(fs.readFileSync(process.argv[2]), { type: "buffer" });
const rows = XLSX.utils.sheet_to_json(workbook.Sheets[workbook.SheetNames[0]], { header: 1 });
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
const cpu = process.cpuUsage(cpuStart);
const cpuSeconds = (cpu.user + cpu.system) / 1e6;
const peak = /VmHWM:\s*(\d+)/.exec(fs.readFileSync("/proc/self/status", "utf8"))[1];
console.log(`seconds=${seconds.toFixed(4)} cpu_seconds=${cpuSeconds.toFixed(4)} rows=${rows.length} peak_kib=${peak}`);
