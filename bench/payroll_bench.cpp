// Times of the payroll check's stages on the generated 200,000-row pair: reading one file
// against a plain field scan of the same bytes, the comparison, and both writers on its result.
//
// Run through bench/run, which generates the data first.
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "bench_inputs.h"
#include "compare/compare_payrolls.h"
#include "compare/payroll_tool.h"
#include "import/delimited_reader.h"
#include "plain_scan.h"
#include "results/csv_export.h"
#include "results/report_html.h"

namespace {

using namespace tallyvane;

// What the benchmarks share. It is prepared once, before any timing, so that loading the files and
// the first comparison do not count in the results.
struct Inputs {
    std::string previousBytes;
    bench::PayrollPair pair;
    ResultRecord result;
};

// main fills this before it runs the benchmarks, which use it without a null check. It is const
// because a benchmark that changed it would alter what the next one measures.
std::unique_ptr<const Inputs> inputs;

std::unique_ptr<const Inputs> loadInputs() {
    auto loaded = std::make_unique<Inputs>();
    const auto folder = bench::dataFolder();
    loaded->previousBytes = bench::readFileBytes(folder / bench::kPreviousFileName);
    loaded->pair = bench::loadPayrollPair(folder);
    // Needs the pair loaded above; the two writers are timed on this result.
    loaded->result = comparePayrolls(loaded->pair.tables, loaded->pair.values);
    return loaded;
}

void plainScan(benchmark::State& state) {
    const std::string& bytes = inputs->previousBytes;
    bench::ScanCounts counts;
    for (auto _ : state) {
        counts = bench::scanFields(bytes, ',');
        // Keeps the compiler from dropping a scan whose result would otherwise go unused.
        benchmark::DoNotOptimize(counts);
    }
    // Bytes of all iterations together, from which the library works out the throughput.
    // readDelimited reports the same measure, so the two can be compared directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["rows"] = static_cast<double>(counts.rows);
}

void readDelimited(benchmark::State& state) {
    // Shared bytes, as the command line hands them over: the table views them, no copy is made.
    const SharedBytes bytes = SharedBytes::copyOf(inputs->previousBytes);
    std::size_t rows = 0;
    for (auto _ : state) {
        // The table lives for one iteration, so the time includes freeing it.
        const Table table = readDelimitedTable(bytes, bench::kPreviousFileName);
        rows = table.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["rows"] = static_cast<double>(rows);
}

void compare(benchmark::State& state) {
    std::size_t changes = 0;
    for (auto _ : state) {
        const ResultRecord result = comparePayrolls(inputs->pair.tables, inputs->pair.values);
        // Relies on the result having at least one table; its row count shows that the work was
        // done.
        changes = result.tables.front().rows.size();
        benchmark::DoNotOptimize(changes);
    }
    state.counters["changes"] = static_cast<double>(changes);
}

void exportCsv(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = csvText(inputs->result.tables.front());
        size = text.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void writeReport(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        // A fixed date gives the report the same input on any day it is run.
        const std::string page = reportHtml(inputs->result, payrollTool(), CalendarDate{2025, 3, 7});
        size = page.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// Real time: the reader or the engine may spread work over threads.
BENCHMARK(plainScan)->Name("read/plainScan")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readDelimited)->Name("read/readDelimitedTable")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(compare)->Name("compare/comparePayrolls")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(exportCsv)->Name("results/csvText")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(writeReport)->Name("results/reportHtml")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own options out of argv, so whatever is left is unknown. Checking that
    // before loading makes a mistyped option fail at once.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    try {
        // Loaded inside the try so that missing data ends with a message and status 1.
        inputs = loadInputs();
    } catch (const std::exception& failure) {
        std::cerr << "cannot prepare the payroll pair: " << failure.what() << "\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
