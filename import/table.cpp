#include "import/table.h"

#include <algorithm>
#include <cstring>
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

// Every span a reader hands in is checked once, when its row is added; after that textOf
// and the cells trust it.
void requireInStore(std::string_view store, TextSpan span) {
    if (std::uint64_t{span.offset} + span.length > store.size()) {
        throw std::out_of_range("cell span outside the table text store");
    }
}

inline std::string_view textOf(std::string_view store, TextSpan span) {
    return std::string_view(store.data() + span.offset, span.length);
}

inline TextSpan trimmed(std::string_view store, TextSpan span) {
    const std::string_view whole = textOf(store, span);
    const std::string_view inner = trimWhiteSpace(whole);
    return TextSpan{static_cast<std::uint32_t>(span.offset + (inner.data() - whole.data())),
                    static_cast<std::uint32_t>(inner.size())};
}

}  // namespace

namespace detail {

void CellBlocks::grow() {
    constexpr std::size_t kFirstCapacity = 1024;
    if (blocks_.size() == 1 && capacity_ < kBlockSize) {
        // The first block grows in place of itself until it is full size.
        const std::size_t larger = std::min(kBlockSize, capacity_ * 4);
        LargeBuffer buffer(larger * sizeof(TextSpan));
        std::memcpy(buffer.data(), blocks_.front().data(), size_ * sizeof(TextSpan));
        blocks_.front() = std::move(buffer);
        starts_.front() = reinterpret_cast<TextSpan*>(blocks_.front().data());
        capacity_ = larger;
        return;
    }
    const std::size_t cells = blocks_.empty() ? kFirstCapacity : kBlockSize;
    blocks_.emplace_back(cells * sizeof(TextSpan));
    starts_.push_back(reinterpret_cast<TextSpan*>(blocks_.back().data()));
    capacity_ += cells;
}

}  // namespace detail

std::string_view TableRow::sparseCell(std::size_t begin, std::size_t end, std::size_t column) const {
    // Pairs of {column, 0} and the cell's span, in column order.
    std::size_t low = 0;
    std::size_t high = (end - begin) / 2;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::size_t at = data_->cells[begin + 2 * middle].offset;
        if (at == column) {
            const TextSpan span = data_->cells[begin + 2 * middle + 1];
            return std::string_view(data_->store().data() + span.offset, span.length);
        }
        if (at < column) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return {};
}

std::string_view TableRow::cellText(std::string_view key) const {
    const auto found = data_->columnByKey.find(std::string(key));
    return found == data_->columnByKey.end() ? std::string_view() : cell(found->second);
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

std::span<char> TableBuilder::copyIntoLargeTextStore(std::string_view text) {
    LargeBuffer buffer(text.size());
    if (!text.empty()) std::memcpy(buffer.data(), text.data(), text.size());
    data_->largeText = std::move(buffer);
    data_->largeTextSize = text.size();
    data_->text.clear();
    return std::span<char>(data_->largeText.data(), text.size());
}

void TableBuilder::addRow(std::span<const TextSpan> fields) {
    const std::string_view store = data_->store();
    if (store.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("table text store is full");
    }
    for (const TextSpan field : fields) requireInStore(store, field);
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
    rowCells_.clear();
    std::size_t filled = 0;
    for (std::size_t i = 0; i < width; ++i) {
        rowCells_.push_back(trimmed(store, fields[i]));
        if (rowCells_.back().length != 0) ++filled;
    }

    // A row with few filled cells is kept sparse, so that a workbook naming one cell far to
    // the right in every row cannot make the table hold a span for every column of every row.
    if (2 * filled < width) {
        for (std::size_t i = 0; i < width; ++i) {
            if (rowCells_[i].length == 0) continue;
            data_->cells.push_back(TextSpan{static_cast<std::uint32_t>(i), 0});
            data_->cells.push_back(rowCells_[i]);
        }
        data_->rowStarts.push_back(data_->cells.size() | detail::TableData::kSparseRow);
        return;
    }
    for (const TextSpan cell : rowCells_) data_->cells.push_back(cell);
    data_->rowStarts.push_back(data_->cells.size());
}

void TableBuilder::addPlacedRow(std::span<const PlacedCell> cells) {
    if (cells.empty()) return;
    // The header row, and rows that fit in a few cells anyway, take the plain road.
    const std::size_t fieldCount = cells.back().column + 1;
    if (!hasHeader_ || fieldCount <= 2 * cells.size()) {
        scratch_.assign(fieldCount, TextSpan{});
        for (const PlacedCell& cell : cells) scratch_[cell.column] = cell.text;
        addRow(std::span<const TextSpan>(scratch_));
        return;
    }

    const std::string_view store = data_->store();
    for (const PlacedCell& cell : cells) requireInStore(store, cell.text);
    const bool blank = std::all_of(cells.begin(), cells.end(),
                                   [&](const PlacedCell& cell) { return isBlank(textOf(store, cell.text)); });
    if (blank) return;

    // Mostly empty: the filled cells within the header's width, as addRow would keep them.
    placedCells_.clear();
    for (const PlacedCell& cell : cells) {
        if (cell.column >= data_->headerKeys.size()) break;
        const TextSpan text = trimmed(store, cell.text);
        if (text.length != 0) placedCells_.push_back(PlacedCell{cell.column, text});
    }
    const std::size_t width = placedCells_.empty() ? 0 : placedCells_.back().column + 1;
    if (2 * placedCells_.size() < width) {
        for (const PlacedCell& cell : placedCells_) {
            data_->cells.push_back(TextSpan{static_cast<std::uint32_t>(cell.column), 0});
            data_->cells.push_back(cell.text);
        }
        data_->rowStarts.push_back(data_->cells.size() | detail::TableData::kSparseRow);
        return;
    }
    std::size_t next = 0;
    for (const PlacedCell& cell : placedCells_) {
        for (; next < cell.column; ++next) data_->cells.push_back(TextSpan{});
        data_->cells.push_back(cell.text);
        ++next;
    }
    data_->rowStarts.push_back(data_->cells.size());
}

void TableBuilder::addRow(std::span<const std::string_view> fields) {
    if (data_->largeText.data() != nullptr) throw std::logic_error("the table text store is not a string");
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
