#include "import/table.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "import/header_keys.h"
#include "import/import_error.h"
#include "import/white_space.h"

namespace tallyvane {
namespace {

const std::shared_ptr<const detail::TableData>& emptyTableData() {
    static const auto empty = [] {
        auto data = std::make_shared<detail::TableData>();
        data->rowStarts.push_back(0);
        return std::shared_ptr<const detail::TableData>(std::move(data));
    }();
    return empty;
}

// Spans are checked against the store once, in addRow.
inline std::string_view textOf(const std::string& store, TextSpan span) {
    return std::string_view(store.data() + span.offset, span.length);
}

inline TextSpan trimmed(const std::string& store, TextSpan span) {
    const std::string_view whole = textOf(store, span);
    const std::string_view inner = trimWhiteSpace(whole);
    return TextSpan{static_cast<std::uint32_t>(span.offset + (inner.data() - whole.data())),
                    static_cast<std::uint32_t>(inner.size())};
}

}  // namespace

std::string_view TableRow::cellText(std::string_view key) const {
    const auto found = data_->columnByKey.find(std::string(key));
    return found == data_->columnByKey.end() ? std::string_view() : cell(found->second);
}

std::string_view TableRow::cell(std::size_t column) const {
    const std::size_t begin = data_->rowStarts[index_];
    const std::size_t count = data_->rowStarts[index_ + 1] - begin;
    if (column >= count) return {};
    return textOf(data_->text, data_->cells[begin + column]);
}

Table::Table() : data_(emptyTableData()) {}

std::optional<std::size_t> Table::columnOf(std::string_view key) const {
    const auto found = data_->columnByKey.find(std::string(key));
    if (found == data_->columnByKey.end()) return std::nullopt;
    return found->second;
}

TableBuilder::TableBuilder(std::string sourceName, std::optional<std::string> sheetName)
    : data_(std::make_shared<detail::TableData>()) {
    data_->sourceName = std::move(sourceName);
    data_->sheetName = std::move(sheetName);
}

void TableBuilder::addRow(std::span<const TextSpan> fields) {
    const std::string& store = data_->text;
    if (store.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("table text store is full");
    }
    for (const TextSpan field : fields) {
        if (std::uint64_t{field.offset} + field.length > store.size()) {
            throw std::out_of_range("cell span outside the table text store");
        }
    }
    bool blank = true;
    for (const TextSpan field : fields) {
        if (!isBlank(textOf(store, field))) {
            blank = false;
            break;
        }
    }
    if (blank) return;

    if (!hasHeader_) {
        hasHeader_ = true;
        for (const TextSpan field : fields) {
            data_->headerLabels.emplace_back(textOf(store, trimmed(store, field)));
        }
        data_->headerKeys = makeHeaderKeys(data_->headerLabels);
        for (std::size_t i = 0; i < data_->headerKeys.size(); ++i) {
            data_->columnByKey[data_->headerKeys[i]] = i;  // the later column wins
        }
        data_->rowStarts.push_back(0);
        return;
    }

    // Cells past the header's width are dropped, trailing empty cells are not stored.
    std::size_t width = std::min(fields.size(), data_->headerKeys.size());
    while (width > 0 && trimmed(store, fields[width - 1]).length == 0) --width;
    for (std::size_t i = 0; i < width; ++i) data_->cells.push_back(trimmed(store, fields[i]));
    data_->rowStarts.push_back(data_->cells.size());
}

void TableBuilder::addRow(std::span<const std::string_view> fields) {
    scratch_.clear();
    std::string& store = data_->text;
    for (const std::string_view field : fields) {
        scratch_.push_back(TextSpan{static_cast<std::uint32_t>(store.size()), static_cast<std::uint32_t>(field.size())});
        store.append(field);
    }
    addRow(std::span<const TextSpan>(scratch_));
}

Table TableBuilder::build() && {
    if (!hasHeader_ || data_->rowStarts.size() < 2) {
        throw ImportError("The file needs a header row and at least one data row.");
    }
    return Table(std::move(data_));
}

}  // namespace tallyvane

namespace tallyvane {

Table buildTable(const std::vector<std::vector<std::string>>& rows, std::string sourceName,
                 std::optional<std::string> sheetName) {
    TableBuilder builder(std::move(sourceName), std::move(sheetName));
    std::vector<std::string_view> fields;
    for (const auto& row : rows) {
        fields.assign(row.begin(), row.end());
        builder.addRow(std::span<const std::string_view>(fields));
    }
    return std::move(builder).build();
}

}  // namespace tallyvane
