#include "import/table.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "import/header_keys.h"
#include "import/import_error.h"
#include "import/table_data.h"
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

// Each of a table's two stores holds less than 2 GiB, so that a span can say which it is in.
constexpr std::size_t kStoreLimit = TextSpan::kViewed;

// Every span a reader hands in is checked once, when its row is added; after that textOf
// and the cells trust it.
void requireInStore(const detail::TableData& data, TextSpan span) {
    const bool viewed = (span.offset & TextSpan::kViewed) != 0;
    const std::size_t storeSize = viewed ? data.viewed.size() : data.text.size();
    if (std::uint64_t{span.offset & ~TextSpan::kViewed} + span.length > storeSize) {
        throw std::out_of_range("cell span outside the table text store");
    }
}

// The span without the white space at its ends; it stays in the same store.
inline TextSpan trimmed(const detail::TableData& data, TextSpan span) {
    const std::string_view whole = data.textOf(span);
    const std::string_view inner = trimWhiteSpace(whole);
    return TextSpan{static_cast<std::uint32_t>(span.offset + (inner.data() - whole.data())),
                    static_cast<std::uint32_t>(inner.size())};
}

}  // namespace

namespace detail {

void CellBlocks::grow() {
    constexpr std::size_t kFirstCapacity = 1024;
    if (blocks_.size() == 1 && capacity_ < kBlockSize) {
        // The first block grows in place of itself until it is full size, taking whatever room
        // comes free with a step (a whole huge page once it is large).
        const std::size_t larger =
            std::min(kBlockSize, memory::generousSize(capacity_ * 4 * sizeof(TextSpan)) / sizeof(TextSpan));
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

namespace {

// Pairs of {column, 0} and the cell's span, in column order.
std::string_view sparseCell(const detail::TableData& data, std::size_t begin, std::size_t end, std::size_t column) {
    std::size_t low = 0;
    std::size_t high = (end - begin) / 2;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::size_t at = data.cells[begin + 2 * middle].offset;
        if (at == column) return data.textOf(data.cells[begin + 2 * middle + 1]);
        if (at < column) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return {};
}

void throwIfTooWide(std::size_t fieldCount) {
    if (fieldCount > kMaxTableColumns) {
        throw ImportError("The file has more than " + std::to_string(kMaxTableColumns) + " columns.");
    }
}

}  // namespace

std::string_view TableRow::cell(std::size_t column) const {
    const std::size_t begin = data_->rowStarts[index_] & ~detail::TableData::kSparseRow;
    const std::size_t endWord = data_->rowStarts[index_ + 1];
    if ((endWord & detail::TableData::kSparseRow) != 0) {
        return sparseCell(*data_, begin, endWord & ~detail::TableData::kSparseRow, column);
    }
    if (column >= endWord - begin) return {};
    return data_->textOf(data_->cells[begin + column]);  // checked when added
}

std::string_view TableRow::cellText(std::string_view key) const {
    const auto found = data_->columnByKey.find(std::string(key));
    return found == data_->columnByKey.end() ? std::string_view() : cell(found->second);
}

Table::Table() : data_(emptyTableData()) {}

Table::Table(std::shared_ptr<const detail::TableData> data) : data_(std::move(data)) {}

const std::string& Table::sourceName() const { return data_->sourceName; }
const std::optional<std::string>& Table::sheetName() const { return data_->sheetName; }
const std::vector<std::string>& Table::headerLabels() const { return data_->headerLabels; }
const std::vector<std::string>& Table::headerKeys() const { return data_->headerKeys; }
std::size_t Table::rowCount() const { return data_->rowStarts.size() - 1; }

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

std::string& TableBuilder::textStore() { return data_->text; }

void TableBuilder::viewBytes(SharedBytes bytes) {
    if (bytes.size() >= kStoreLimit) throw std::length_error("too many bytes for a table to view");
    data_->viewed = std::move(bytes);
}

std::size_t TableBuilder::usefulFieldCount() const {
    return hasHeader_ ? data_->headerKeys.size() : kMaxTableColumns + 1;
}

void TableBuilder::reserveRows(std::size_t rows) { data_->rowStarts.reserve(rows); }

std::size_t TableBuilder::rowCount() const { return hasHeader_ ? data_->rowStarts.size() : 0; }

void TableBuilder::requireInStores(std::span<const TextSpan> fields) const {
    if (data_->text.size() >= kStoreLimit) throw std::length_error("table text store is full");
    for (const TextSpan field : fields) requireInStore(*data_, field);
}

void TableBuilder::addRow(std::span<const TextSpan> fields) {
    requireInStores(fields);
    const bool blank =
        std::all_of(fields.begin(), fields.end(), [&](TextSpan field) { return isBlank(data_->textOf(field)); });
    if (blank) return;
    if (!hasHeader_) {
        addHeader(fields);
    } else {
        addDataRow(fields, false);
    }
}

void TableBuilder::addTrimmedNonBlankRow(std::span<const TextSpan> fields) {
    if (!hasHeader_) {
        requireInStores(fields);
        addHeader(fields);
    } else {
        addDataRow(fields, true);
    }
}

void TableBuilder::addHeader(std::span<const TextSpan> fields) {
    throwIfTooWide(fields.size());
    hasHeader_ = true;
    for (const TextSpan field : fields) data_->headerLabels.emplace_back(data_->textOf(trimmed(*data_, field)));
    data_->headerKeys = makeHeaderKeys(data_->headerLabels);
    for (std::size_t i = 0; i < data_->headerKeys.size(); ++i) {
        data_->columnByKey[data_->headerKeys[i]] = i;  // the later column wins
    }
    data_->rowStarts.push_back(0);
}

void TableBuilder::addDataRow(std::span<const TextSpan> fields, bool trimmedAlready) {
    // Most rows are dense: the trimmed cells go straight into the table, those past the header's
    // width dropped and trailing empty ones taken back.
    detail::CellBlocks& cells = data_->cells;
    const std::size_t start = cells.size();
    const std::size_t width = std::min(fields.size(), data_->headerKeys.size());
    if (data_->text.size() >= kStoreLimit) throw std::length_error("table text store is full");
    std::size_t filled = 0;
    std::size_t used = 0;  // up to the last filled cell
    for (std::size_t i = 0; i < width; ++i) {
        requireInStore(*data_, fields[i]);  // the fields past the width are never read
        const TextSpan cell = trimmedAlready ? fields[i] : trimmed(*data_, fields[i]);
        cells.push_back(cell);
        if (cell.length != 0) {
            ++filled;
            used = i + 1;
        }
    }
    cells.truncate(start + used);

    // A row with few filled cells is kept sparse, so that a workbook naming one cell far to
    // the right in every row cannot make the table hold a span for every column of every row.
    if (2 * filled < used) {
        rowCells_.clear();
        for (std::size_t i = 0; i < used; ++i) rowCells_.push_back(cells[start + i]);
        cells.truncate(start);
        for (std::size_t i = 0; i < used; ++i) {
            if (rowCells_[i].length == 0) continue;
            cells.push_back(TextSpan{static_cast<std::uint32_t>(i), 0});
            cells.push_back(rowCells_[i]);
        }
        data_->rowStarts.push_back(cells.size() | detail::TableData::kSparseRow);
        return;
    }
    data_->rowStarts.push_back(cells.size());
}

void TableBuilder::addPlacedRow(std::span<const PlacedCell> cells) {
    if (cells.empty()) return;
    // The header row, and rows that fit in a few cells anyway, take the plain road.
    const std::size_t fieldCount = cells.back().column + 1;
    if (!hasHeader_ || fieldCount <= 2 * cells.size()) {
        throwIfTooWide(fieldCount);  // before making room for every field
        scratch_.assign(fieldCount, TextSpan{});
        for (const PlacedCell& cell : cells) scratch_[cell.column] = cell.text;
        addRow(std::span<const TextSpan>(scratch_));
        return;
    }

    for (const PlacedCell& cell : cells) requireInStore(*data_, cell.text);
    const bool blank = std::all_of(cells.begin(), cells.end(),
                                   [&](const PlacedCell& cell) { return isBlank(data_->textOf(cell.text)); });
    if (blank) return;

    // Mostly empty: the filled cells within the header's width, as addRow would keep them.
    placedCells_.clear();
    for (const PlacedCell& cell : cells) {
        if (cell.column >= data_->headerKeys.size()) break;
        const TextSpan text = trimmed(*data_, cell.text);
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
    scratch_.clear();
    std::string& store = data_->text;
    for (const std::string_view field : fields) {
        scratch_.push_back(TextSpan{static_cast<std::uint32_t>(store.size()),
                                    static_cast<std::uint32_t>(field.size())});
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
