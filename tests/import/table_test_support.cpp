/*
 * Spells out a Table as text, header facts first and then one line for each data row, so that one
 * string comparison covers the whole table.
 */
#include "table_test_support.h"

namespace tallyvane::testing {
namespace {

template <class Texts>
std::string joined(const Texts& texts) {
    std::string out;
    for (const auto& text : texts) {
        if (!out.empty()) out += '|';
        out += text;
    }
    return out;
}

}  // namespace

std::string describeTable(const Table& table) {
    std::string out = "source: " + table.sourceName() + "\nsheet: " + table.sheetName().value_or("(none)") +
                      "\nlabels: " + joined(table.headerLabels()) + "\nkeys: " + joined(table.headerKeys()) + "\n";
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        out += "row: ";
        for (std::size_t column = 0; column < table.headerKeys().size(); ++column) {
            // The separator depends on the column number, so empty cells keep their places: three
            // of them give "||".
            if (column > 0) out += '|';
            out += table.row(r).cell(column);
        }
        out += '\n';
    }
    return out;
}

}  // namespace tallyvane::testing
