// Peak memory of one stage of the payroll check, measured alone in this process.
//
//   tallyvane_bench_memory read      reads payroll-prev.csv
//   tallyvane_bench_memory compare   compares the pair (both already read)
//   tallyvane_bench_memory csv       writes the CSV export of the pair's result
//   tallyvane_bench_memory html      writes the report of the pair's result
//
// Prints one line of JSON, sizes in KiB:
//   before_kib   resident just before the stage (for "read": before the file is loaded)
//   loaded_kib   "read" only: resident once the file's bytes are in memory
//   peak_kib     the highest resident size during the stage (setup peaks excluded when
//                peak_reset is true)
//   lifetime_peak_kib  the process's own peak, getrusage ru_maxrss
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "bench_inputs.h"
#include "compare/compare_payrolls.h"
#include "compare/payroll_tool.h"
#include "import/delimited_reader.h"
#include "process_memory.h"
#include "results/csv_export.h"
#include "results/report_html.h"

namespace {

using namespace tallyvane;

struct StageMemory {
    long beforeKiB = 0;
    long loadedKiB = -1;
    long peakKiB = 0;
    bool peakReset = false;
    std::size_t fileBytes = 0;
    std::size_t count = 0;  // rows read, changes found or bytes written: proof the stage ran
};

StageMemory measureRead() {
    StageMemory memory;
    memory.beforeKiB = bench::residentKiB();
    const auto path = bench::dataFolder() / bench::kPreviousFileName;
    Table table;
    {
        // The table keeps the bytes, as it does when the command line reads a file.
        SharedBytes bytes(bench::readFileBytes(path));
        memory.fileBytes = bytes.size();
        memory.loadedKiB = bench::residentKiB();
        table = readDelimitedTable(bytes, bench::kPreviousFileName);
    }
    memory.peakKiB = bench::peakResidentKiB();
    memory.count = table.rowCount();
    return memory;
}

// Runs one stage after the pair is read and compared as setup, and measures only the stage.
template <typename Stage>
StageMemory measureAfterSetup(bool needResult, Stage stage) {
    const bench::PayrollPair pair = bench::loadPayrollPair(bench::dataFolder());
    ResultRecord result;
    if (needResult) result = comparePayrolls(pair.tables, pair.values);
    StageMemory memory;
    memory.peakReset = bench::resetPeakResident();
    memory.beforeKiB = bench::residentKiB();
    memory.count = stage(pair, result);
    memory.peakKiB = bench::peakResidentKiB();
    return memory;
}

StageMemory measure(std::string_view stage) {
    if (stage == "read") return measureRead();
    if (stage == "compare") {
        return measureAfterSetup(false, [](const bench::PayrollPair& pair, const ResultRecord&) {
            const ResultRecord result = comparePayrolls(pair.tables, pair.values);
            return result.tables.front().rows.size();
        });
    }
    if (stage == "csv") {
        return measureAfterSetup(true, [](const bench::PayrollPair&, const ResultRecord& result) {
            return csvText(result.tables.front()).size();
        });
    }
    if (stage == "html") {
        return measureAfterSetup(true, [](const bench::PayrollPair&, const ResultRecord& result) {
            return reportHtml(result, payrollTool(), CalendarDate{2025, 3, 7}).size();
        });
    }
    throw std::invalid_argument("unknown stage");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tallyvane_bench_memory read|compare|csv|html\n";
        return 2;
    }
    try {
        const StageMemory memory = measure(argv[1]);
        std::printf(
            "{\"stage\": \"%s\", \"file_bytes\": %zu, \"before_kib\": %ld, \"loaded_kib\": %ld, "
            "\"peak_kib\": %ld, \"peak_reset\": %s, \"lifetime_peak_kib\": %ld, \"count\": %zu}\n",
            argv[1], memory.fileBytes, memory.beforeKiB, memory.loadedKiB, memory.peakKiB,
            memory.peakReset ? "true" : "false", bench::lifetimePeakKiB(), memory.count);
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << ": " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
