#include "fuzz/table_checks.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "import/white_space.h"

namespace tallyvane::fuzz {
namespace {

void require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "Table rule broken: %s\n", rule);
    std::abort();
}

bool isKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

bool isTrimmed(std::string_view text) { return trimWhiteSpace(text).size() == text.size(); }

}  // namespace

void checkTable(const Table& table, std::size_t maxRows) {
    const auto& labels = table.headerLabels();
    const auto& keys = table.headerKeys();
    require(labels.size() == keys.size(), "one header key per header label");
    require(!labels.empty(), "a header row");
    require(table.rowCount() >= 1, "at least one data row");
    require(table.rowCount() <= maxRows, "no more data rows than the limit");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        require(isTrimmed(labels[i]), "header labels are trimmed");
        require(!keys[i].empty(), "header keys are not empty");
        for (const char c : keys[i]) require(isKeyCharacter(c), "header keys use a-z, 0-9 and _ only");
        const auto column = table.columnOf(keys[i]);
        require(column.has_value() && *column < labels.size(), "every key names a column");
    }
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        const TableRow row = table.row(r);
        for (std::size_t c = 0; c < labels.size(); ++c) {
            require(isTrimmed(row.cell(c)), "cells are trimmed");
        }
        require(row.cell(labels.size()).empty(), "nothing beyond the header's width");
        for (const auto& key : keys) {
            require(row.cellText(key) == row.cell(*table.columnOf(key)), "cellText agrees with the column");
        }
    }
    require(table.row(0).cellText("no such key!").empty(), "an unknown key reads as empty");
}

}  // namespace tallyvane::fuzz
