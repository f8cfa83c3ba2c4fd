// Times the workbook reader on one file, and the floor that any reader of it must pay.
//
//   xlsx_read_bench read FILE REPEATS    the reader: best time, rows, peak memory
//   xlsx_read_bench floor FILE REPEATS   inflate the worksheet and shared strings, find the cells
//   xlsx_read_bench refuse FILE          the reader's sentence for a workbook it refuses
//
// Each timed run starts from the file on disk (cached), as the other readers compared do.
// Prints one line of "key=value" pairs.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <libdeflate.h>

#include "bench_inputs.h"
#include "import/import_error.h"
#include "import/workbook_reader.h"
#include "process_memory.h"

namespace {

// The peak resident size of this program's own memory is VmHWM (peakResidentKiB). Not
// ru_maxrss (lifetimePeakKiB): Linux carries that across execve, so it would start at the RSS
// of whatever process started this one.
using tallyvane::bench::peakResidentKiB;
using tallyvane::bench::readFileBytes;

struct Timing {
    double seconds = 1e300;     // best wall time
    double cpuSeconds = 1e300;  // best processor time of this process
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The best of `repeats` runs; on a busy machine the best run is the one least disturbed.
Timing bestOf(int repeats, const std::function<void()>& run) {
    Timing best;
    for (int i = 0; i < repeats; ++i) {
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        run();
        best.seconds =
            std::min(best.seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        best.cpuSeconds = std::min(best.cpuSeconds, processCpuSeconds() - cpuStart);
    }
    return best;
}

std::uint32_t u16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes.at(at)) | static_cast<std::uint8_t>(bytes.at(at + 1)) << 8;
}

std::uint32_t u32(std::string_view bytes, std::size_t at) { return u16(bytes, at) | u16(bytes, at + 2) << 16; }

// The inflated content of one entry, found through the central directory. The floor needs
// no limits and no name normalising: it reads a well-formed file it knows.
std::string inflateEntry(std::string_view zip, std::string_view name, libdeflate_decompressor* inflater) {
    std::size_t end = zip.size() - 22;
    while (u32(zip, end) != 0x06054b50) --end;
    std::size_t at = u32(zip, end + 16);
    for (std::uint32_t i = 0, count = u16(zip, end + 10); i < count; ++i) {
        const std::uint32_t nameLength = u16(zip, at + 28);
        if (zip.substr(at + 46, nameLength) == name) {
            const std::uint32_t method = u16(zip, at + 10);
            const std::uint32_t packedSize = u32(zip, at + 20);
            const std::uint32_t size = u32(zip, at + 24);
            const std::size_t local = u32(zip, at + 42);
            const std::size_t data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
            if (method == 0) return std::string(zip.substr(data, packedSize));
            std::string content(size, '\0');
            if (libdeflate_deflate_decompress(inflater, zip.data() + data, packedSize, content.data(), size, nullptr) !=
                LIBDEFLATE_SUCCESS) {
                throw std::runtime_error("damaged entry " + std::string(name));
            }
            return content;
        }
        at += 46 + nameLength + u16(zip, at + 30) + u16(zip, at + 32);
    }
    throw std::runtime_error("no entry " + std::string(name));
}

struct Found {
    std::size_t elements = 0;  // elements of the one-letter name asked for
    std::size_t texts = 0;     // text elements ("v" or "t") and the bytes inside them
    std::size_t textBytes = 0;
};

// One pass that finds the elements and the text inside the text elements; the counts
// keep the compiler from skipping the scan.
Found findElements(std::string_view xml, char element, char text) {
    Found found;
    const char* p = xml.data();
    const char* const end = p + xml.size();
    while ((p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)))) && end - p > 2) {
        const char name = p[1];
        const char after = p[2];
        p += 2;
        if (after != ' ' && after != '>') continue;
        if (name == element) ++found.elements;
        if (name == text) {
            const char* open = static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p)));
            if (!open) break;
            const char* close = static_cast<const char*>(std::memchr(open, '<', static_cast<std::size_t>(end - open)));
            if (!close) break;
            ++found.texts;
            found.textBytes += static_cast<std::size_t>(close - open - 1);
            p = close;
        }
    }
    return found;
}

int runReader(const char* path, int repeats) {
    std::size_t rows = 0;
    const Timing timing = bestOf(repeats, [&] {
        const std::string bytes = readFileBytes(path);
        rows = tallyvane::readWorkbookTable(bytes, "payroll.xlsx").rowCount();
    });
    std::printf("seconds=%.4f cpu_seconds=%.4f rows=%zu peak_kib=%ld\n", timing.seconds, timing.cpuSeconds, rows,
                peakResidentKiB());
    return 0;
}

int runFloor(const char* path, int repeats) {
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    Found strings, cells;
    std::size_t sheetBytes = 0;
    const Timing timing = bestOf(repeats, [&] {
        const std::string zip = readFileBytes(path);
        const std::string shared = inflateEntry(zip, "xl/sharedStrings.xml", inflater);
        const std::string sheet = inflateEntry(zip, "xl/worksheets/sheet1.xml", inflater);
        strings = findElements(shared, '\0', 't');
        cells = findElements(sheet, 'c', 'v');
        sheetBytes = sheet.size();
    });
    libdeflate_free_decompressor(inflater);
    std::printf(
        "seconds=%.4f cpu_seconds=%.4f cells=%zu values=%zu strings=%zu text_bytes=%zu sheet_bytes=%zu "
        "peak_kib=%ld\n",
        timing.seconds, timing.cpuSeconds, cells.elements, cells.texts, strings.texts,
        cells.textBytes + strings.textBytes, sheetBytes, peakResidentKiB());
    return 0;
}

int runRefuse(const char* path) {
    try {
        const std::string bytes = readFileBytes(path);
        const auto table = tallyvane::readWorkbookTable(bytes, "payroll.xlsx");
        std::printf("refused=no rows=%zu\n", table.rowCount());
    } catch (const tallyvane::ImportError& error) {
        std::printf("refused=yes message=%s\n", error.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 2 ? argv[1] : "";
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    try {
        if (mode == "read") return runReader(argv[2], repeats);
        if (mode == "floor") return runFloor(argv[2], repeats);
        if (mode == "refuse") return runRefuse(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xlsx_read_bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: xlsx_read_bench read|floor FILE [REPEATS] | refuse FILE\n");
    return 2;
}
