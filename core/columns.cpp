// Automatic and manual choice of the columns that column options name, and the two
// lookups through which an analysis reads its inputs.
#include "core/columns.h"

#include <algorithm>
#include <cstdint>

#include "core/analysis_error.h"
#include "import/header_keys.h"
#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

// "0", or up to ten digits without a leading zero, below 2^32 - 1.
std::optional<std::uint64_t> indexValue(std::string_view key) {
    // At most ten digits keep the running value below 10^10, so the 64-bit sum further down cannot
    // overflow.
    if (key.empty() || key.size() > 10) return std::nullopt;
    // "0" itself passes, but "007" counts as an ordinary key. Every accepted number therefore has
    // exactly one spelling.
    if (key.size() > 1 && key.front() == '0') return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // 4294967294 is the largest value accepted; the key "4294967295" is ordered as plain text
    // among the others.
    if (value >= 4294967295u) return std::nullopt;
    return value;
}

// The pointer leads into the caller's map, so it holds only while that map lives and keeps this
// entry. Null means that the slot has no table.
const Table* tableOf(const TableMap& tables, const std::string& slotId) {
    const auto found = tables.find(slotId);
    return found == tables.end() ? nullptr : &found->second;
}

}  // namespace

// An absent entry and a stored empty text look the same to callers; both mean that nothing is
// chosen.
std::string optionValue(const ValueMap& values, const std::string& fieldId) {
    const auto found = values.find(fieldId);
    return found == values.end() ? std::string() : found->second;
}

// A header key's base: white space goes with every other character outside a-z and 0-9.
std::string normalizeHeader(std::string_view text) { return headerKeyBase(text); }

// Both lists hold pointers into `keys`, and the strings are copied only when the final order is
// known.
std::vector<std::string> orderHeaderKeys(const std::vector<std::string>& keys) {
    std::vector<std::pair<std::uint64_t, const std::string*>> indexLike;
    std::vector<const std::string*> ordinary;
    for (const std::string& key : keys) {
        if (const auto value = indexValue(key)) {
            indexLike.emplace_back(*value, &key);
        } else {
            ordinary.push_back(&key);
        }
    }
    // Sorting is by number, not by text: {"name", "10", "2"} becomes {"2", "10", "name"}. Ordinary
    // keys are never sorted and keep their column order.
    std::stable_sort(indexLike.begin(), indexLike.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ordered;
    ordered.reserve(keys.size());
    for (const auto& [value, key] : indexLike) ordered.push_back(*key);
    for (const std::string* key : ordinary) ordered.push_back(*key);
    return ordered;
}

std::string bestColumn(const Table& table, const std::vector<std::string>& aliases) {
    // A table with headers but no data rows gets no automatic choice.
    if (table.rowCount() == 0 || aliases.empty()) return {};
    const std::vector<std::string> candidates = orderHeaderKeys(table.headerKeys());
    std::vector<std::string> normalized;
    normalized.reserve(candidates.size());
    // Entry i here belongs to candidates[i]. Matching uses the normalized form, while the returned
    // key is the original one, as the table knows it.
    for (const std::string& candidate : candidates) normalized.push_back(normalizeHeader(candidate));

    // Only the first alias may match exactly; it is the field's preferred name.
    const std::string first = normalizeHeader(aliases.front());
    // This pass has to come before the search by containment. With the alias "id" and the columns
    // "paid" and "ID", containment alone would stop at "paid", because it contains "id"; the exact
    // pass finds "ID".
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (normalized[i] == first) return candidates[i];
    }
    // Alias order outranks column order: a later alias is tried only when no column fits the
    // earlier ones. Containment counts in both directions, so the alias "gross pay" finds a column
    // "Gross" and the alias "gross" finds "Gross Pay".
    for (const std::string& alias : aliases) {
        const std::string a = normalizeHeader(alias);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const std::string& c = normalized[i];
            if (c.find(a) != std::string::npos || a.find(c) != std::string::npos) return candidates[i];
        }
    }
    return {};
}

void autoSelectColumns(const ToolDescriptor& tool, const TableMap& tables, ValueMap& values) {
    for (const FieldDescriptor& field : tool.fields) {
        if (field.kind != OptionKind::column) continue;
        const Table* table = tableOf(tables, field.input);
        if (table == nullptr) continue;
        // A choice that still names a column of the present table is kept, so loading another file
        // with the same header does not undo it.
        if (table->hasKey(optionValue(values, field.id))) continue;
        // The entry is written even when nothing matches, which clears the name of a column that
        // the table no longer has.
        values[field.id] = field.aliases.empty() ? std::string() : bestColumn(*table, field.aliases);
    }
}

ColumnEntries columnEntries(const FieldDescriptor& field, const TableMap& tables, const ValueMap& values) {
    ColumnEntries result;
    // This entry must come first and have the empty key: an unset optional field then matches it
    // in the search below and shows entry 0 as chosen.
    if (field.optional) result.entries.push_back(ColumnEntry{"", kNoColumn});
    if (const Table* table = tableOf(tables, field.input)) {
        const auto& keys = table->headerKeys();
        const auto& labels = table->headerLabels();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The labels may be fewer than the keys, or empty; the key itself is shown in their
            // place.
            const bool labelled = i < labels.size() && !labels[i].empty();
            result.entries.push_back(ColumnEntry{keys[i], labelled ? labels[i] : keys[i]});
        }
    }
    const std::string present = optionValue(values, field.id);
    for (std::size_t i = 0; i < result.entries.size(); ++i) {
        if (result.entries[i].key == present) {
            result.chosen = i;
            return result;
        }
    }
    // No entry holds the value: none is shown as chosen, so that the editor never shows a
    // column that the check would not use.
    return result;
}

// The result refers to the table inside `tables`, not to a copy, so the map must outlive every use
// of it.
const Table& requireTable(const TableMap& tables, const std::string& slotId, const std::string& label) {
    const Table* table = tableOf(tables, slotId);
    if (table == nullptr) throw AnalysisError("Add the " + label + " first.");
    return *table;
}

// Only emptiness is checked here. Whether the name is a column of some table is not, since no
// table is passed in.
std::string requireColumn(const ValueMap& values, const std::string& fieldId, const std::string& label) {
    std::string value = optionValue(values, fieldId);
    if (value.empty()) throw AnalysisError("Choose the " + label + " column.");
    return value;
}

}  // namespace tallyvane
