// Choosing and reading the columns of column options.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tool_descriptor.h"

namespace tallyvane {

// Lower-cased, only a-z and 0-9 kept.
[[nodiscard]] std::string normalizeHeader(std::string_view text);

// The value of an option field; the empty text when it has none.
[[nodiscard]] std::string optionValue(const ValueMap& values, const std::string& fieldId);

// Index-like keys ("0", "17", ...) first by value, then the others in column order.
[[nodiscard]] std::vector<std::string> orderHeaderKeys(const std::vector<std::string>& keys);

// The header key that best matches the aliases, or the empty text.
[[nodiscard]] std::string bestColumn(const Table& table, const std::vector<std::string>& aliases);

// Chooses every column option that does not name a column of its table any more.
void autoSelectColumns(const ToolDescriptor& tool, const TableMap& tables, ValueMap& values);

struct ColumnEntry {
    std::string key;   // empty for the "(none)" entry
    std::string text;  // what the editor shows
};

struct ColumnEntries {
    std::vector<ColumnEntry> entries;
    std::optional<std::size_t> chosen;  // the entry holding the present value; none when no entry does
};

// The entries of a column field's editor.
[[nodiscard]] ColumnEntries columnEntries(const FieldDescriptor& field, const TableMap& tables, const ValueMap& values);

// The table under a slot, or AnalysisError "Add the <label> first."
[[nodiscard]] const Table& requireTable(const TableMap& tables, const std::string& slotId, const std::string& label);

// The non-empty value of a field, or AnalysisError "Choose the <label> column."
[[nodiscard]] std::string requireColumn(const ValueMap& values, const std::string& fieldId, const std::string& label);

}  // namespace tallyvane
