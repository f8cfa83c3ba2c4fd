/*
 * Builds the input the payroll benchmarks work on: each file's bytes become a table that keeps
 * them, then the tool's field defaults are laid down and the automatic column choice works on top
 * of them.
 */
#include "bench_inputs.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "compare/payroll_tool.h"
#include "core/columns.h"
#include "import/delimited_reader.h"

namespace tallyvane::bench {

std::filesystem::path dataFolder() { return TALLYVANE_BENCH_DATA_DIR; }

std::string readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string() + "; run bench/run to generate it");
    std::string bytes;
    // Sized first so that one read fills the string; a file that gives fewer bytes than its size
    // fails the stream and throws below.
    bytes.resize(std::filesystem::file_size(path));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

PayrollPair loadPayrollPair(const std::filesystem::path& folder) {
    PayrollPair pair;
    // As the command line reads them: each table keeps the bytes it was read from.
    pair.tables["prev"] = readDelimitedTable(SharedBytes(readFileBytes(folder / kPreviousFileName)), kPreviousFileName);
    pair.tables["cur"] = readDelimitedTable(SharedBytes(readFileBytes(folder / kCurrentFileName)), kCurrentFileName);
    const ToolDescriptor& tool = payrollTool();
    for (const FieldDescriptor& field : tool.fields) pair.values[field.id] = field.defaultValue;
    // Comes last because it is handed both tables and the defaults.
    autoSelectColumns(tool, pair.tables, pair.values);
    return pair;
}

}  // namespace tallyvane::bench
