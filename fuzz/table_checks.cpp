/*
 * Checks what the fuzz targets' readers return and turns a broken rule into a process abort.
 * checkReadTable runs one read and passes its Table to checkTable, which sends every rule through
 * require. The checks run from the table's shape to its cells, because the later ones index by
 * sizes the earlier ones have established.
 */
#include "fuzz/table_checks.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "import/import_error.h"
#include "import/white_space.h"

namespace tallyvane::fuzz {
namespace {

bool isKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// Trimming can only shorten the text, so an equal length means nothing was removed: " a" has size
// 2 but trims to 1.
bool isTrimmed(std::string_view text) { return trimWhiteSpace(text).size() == text.size(); }

}  // namespace

void require(bool holds, std::string_view area, std::string_view rule, std::string_view text) {
    if (holds) return;
    std::fprintf(stderr, "%.*s rule broken: %.*s", static_cast<int>(area.size()), area.data(),
                 static_cast<int>(rule.size()), rule.data());
    // The views need not end in NUL, so the precision bounds the print; a NUL inside the text ends
    // it early.
    if (!text.empty()) std::fprintf(stderr, " (text \"%.*s\")", static_cast<int>(text.size()), text.data());
    std::fprintf(stderr, "\n");
    std::abort();
}

void checkTable(const Table& table, std::size_t maxRows) {
    const auto& labels = table.headerLabels();
    const auto& keys = table.headerKeys();
    // Must come first: the loop below indexes keys by the label count.
    require(labels.size() == keys.size(), "Table", "one header key per header label");
    require(!labels.empty(), "Table", "a header row");
    require(table.rowCount() >= 1, "Table", "at least one data row");
    require(table.rowCount() <= maxRows, "Table", "no more data rows than the limit");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        require(isTrimmed(labels[i]), "Table", "header labels are trimmed");
        require(!keys[i].empty(), "Table", "header keys are not empty");
        for (const char c : keys[i]) require(isKeyCharacter(c), "Table", "header keys use a-z, 0-9 and _ only");
        const auto column = table.columnOf(keys[i]);
        require(column.has_value() && *column < labels.size(), "Table", "every key names a column");
    }
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        const TableRow row = table.row(r);
        for (std::size_t c = 0; c < labels.size(); ++c) {
            require(isTrimmed(row.cell(c)), "Table", "cells are trimmed");
        }
        // The index one past the last column, such as 3 for three labels, must read as empty.
        require(row.cell(labels.size()).empty(), "Table", "nothing beyond the header's width");
        for (const auto& key : keys) {
            require(row.cellText(key) == row.cell(*table.columnOf(key)), "Table", "cellText agrees with the column");
        }
    }
    // Row 0 exists because of the row count check above, and the space and "!" cannot occur in a
    // key that passed isKeyCharacter.
    require(table.row(0).cellText("no such key!").empty(), "Table", "an unknown key reads as empty");
}

void checkReadTable(const std::function<Table()>& read, std::size_t maxRows) {
    // Only ImportError is accepted. Other exceptions leave this function, and a broken rule aborts
    // inside require, so the catch cannot hide it.
    try {
        checkTable(read(), maxRows);
    } catch (const ImportError&) {
        // A refusal with the user's sentence is a fine answer.
    }
}

}  // namespace tallyvane::fuzz
