// The Table: header labels and keys of a sheet of text and its data rows.
//
// A Table never changes once built. Copies share one immutable block, so a Table is
// cheap to copy and safe to read from any thread. Cells are held by column position
// in one text store; the table maps each header key to its position (where two
// columns share a key, the later column wins).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/large_buffer.h"

namespace tallyvane {

// A stretch of a table's text store.
struct TextSpan {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

namespace detail {

// The cells of a table in fixed-size blocks: growing never moves the cells already held,
// so a table being built needs no more memory than its cells and one partly filled block.
// Blocks are 2 MiB, on huge pages where the system allows; the first block starts small and
// grows to full size, so a small table stays small.
class CellBlocks {
public:
    static constexpr std::size_t kBlockShift = 18;  // 262144 cells, 2 MiB a block
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockShift;

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] TextSpan operator[](std::size_t index) const {
        return starts_[index >> kBlockShift][index & (kBlockSize - 1)];
    }
    void push_back(TextSpan cell) {
        if (size_ == capacity_) grow();
        starts_.back()[size_ & (kBlockSize - 1)] = cell;
        ++size_;
    }

private:
    void grow();

    std::vector<LargeBuffer> blocks_;
    std::vector<TextSpan*> starts_;  // the cells of each block
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

struct TableData {
    std::string sourceName;
    std::optional<std::string> sheetName;
    std::vector<std::string> headerLabels;
    std::vector<std::string> headerKeys;
    std::unordered_map<std::string, std::size_t> columnByKey;
    std::string text;                  // every cell's text, cells refer to it by span
    LargeBuffer largeText;             // when it holds a buffer, the store in place of `text`
    std::size_t largeTextSize = 0;
    // Row by row, trailing empty cells left out. A dense row holds one span per column; a
    // sparse row (mostly empty, such as one cell far to the right) holds its non-empty cells
    // as pairs of {column, 0} and the span, so storage follows the cells that hold text.
    CellBlocks cells;
    // Row r holds cells[rowStarts[r] .. rowStarts[r + 1]), offsets without kSparseRow;
    // kSparseRow set on rowStarts[r + 1] marks row r as sparse.
    std::vector<std::size_t, LargeAllocator<std::size_t>> rowStarts;
    static constexpr std::size_t kSparseRow = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

    // The text store that cell spans refer to.
    [[nodiscard]] std::string_view store() const {
        return largeText.data() != nullptr ? std::string_view(largeText.data(), largeTextSize) : std::string_view(text);
    }
};
}  // namespace detail

// One data row. Valid while a copy of its Table is alive.
class TableRow {
public:
    TableRow(const detail::TableData* data, std::size_t index) : data_(data), index_(index) {}

    // The trimmed cell under a header key; the empty text for a key the table lacks.
    [[nodiscard]] std::string_view cellText(std::string_view key) const;
    // The trimmed cell at a column position; the empty text past the row's end.
    [[nodiscard]] std::string_view cell(std::size_t column) const {
        const std::size_t begin = data_->rowStarts[index_] & ~detail::TableData::kSparseRow;
        const std::size_t endWord = data_->rowStarts[index_ + 1];
        if (endWord & detail::TableData::kSparseRow) return sparseCell(begin, endWord & ~detail::TableData::kSparseRow, column);
        const std::size_t count = endWord - begin;
        if (column >= count) return {};
        const TextSpan span = data_->cells[begin + column];
        return std::string_view(data_->store().data() + span.offset, span.length);  // checked when added
    }
    [[nodiscard]] std::size_t index() const { return index_; }

private:
    [[nodiscard]] std::string_view sparseCell(std::size_t begin, std::size_t end, std::size_t column) const;

    const detail::TableData* data_;
    std::size_t index_;
};

class Table {
public:
    Table();  // no header, no rows
    explicit Table(std::shared_ptr<const detail::TableData> data) : data_(std::move(data)) {}

    [[nodiscard]] const std::string& sourceName() const { return data_->sourceName; }
    [[nodiscard]] const std::optional<std::string>& sheetName() const { return data_->sheetName; }
    [[nodiscard]] const std::vector<std::string>& headerLabels() const { return data_->headerLabels; }
    [[nodiscard]] const std::vector<std::string>& headerKeys() const { return data_->headerKeys; }

    // Position of the column that a header key names (the later one of two with the same key).
    [[nodiscard]] std::optional<std::size_t> columnOf(std::string_view key) const;
    [[nodiscard]] bool hasKey(std::string_view key) const { return columnOf(key).has_value(); }

    [[nodiscard]] std::size_t rowCount() const { return data_->rowStarts.size() - 1; }
    [[nodiscard]] TableRow row(std::size_t index) const { return TableRow(data_.get(), index); }

private:
    std::shared_ptr<const detail::TableData> data_;
};

// A cell of a raw row given by its column position; the positions not given are empty.
struct PlacedCell {
    std::size_t column = 0;
    TextSpan text;
};

// Builds a Table from raw rows, in file order. The first non-blank row is the header.
//
// Readers either pass each row's fields as text, or first append the field texts to
// textStore() and pass their spans, which saves a copy of every cell.
class TableBuilder {
public:
    TableBuilder(std::string sourceName, std::optional<std::string> sheetName);

    [[nodiscard]] std::string& textStore() { return data_->text; }
    // Makes a copy of the text the store, held on huge pages where the system allows, and
    // returns it for the reader to rewrite in place; textStore() and the overloads of
    // addRow that take texts are not to be used after this.
    [[nodiscard]] std::span<char> copyIntoLargeTextStore(std::string_view text);

    // Adds one raw row of untrimmed fields; a row whose fields are all blank is dropped.
    void addRow(std::span<const TextSpan> fields);
    void addRow(std::span<const std::string_view> fields);
    void addRow(std::initializer_list<std::string_view> fields) {
        addRow(std::span<const std::string_view>(fields.begin(), fields.size()));
    }

    // Adds one raw row given by its cells in increasing column order, each column once; the
    // row reads as the fields from column 0 to the last cell's, the others empty. The same as
    // addRow on those fields, at a cost that follows the cells given, not the row's width.
    void addPlacedRow(std::span<const PlacedCell> cells);

    // Room for this many rows, the header included, so that a large table grows in one step.
    void reserveRows(std::size_t rows) { data_->rowStarts.reserve(rows); }

    // Number of rows kept so far, the header included.
    [[nodiscard]] std::size_t rowCount() const { return hasHeader_ ? data_->rowStarts.size() : 0; }

    // The finished Table; an ImportError when there is no header row and data row.
    [[nodiscard]] Table build() &&;

private:
    std::shared_ptr<detail::TableData> data_;
    bool hasHeader_ = false;
    std::vector<TextSpan> scratch_;
    std::vector<TextSpan> rowCells_;  // the trimmed cells of the row being added
    std::vector<PlacedCell> placedCells_;
};

// Builds a Table from raw rows of untrimmed fields (the first non-blank row is the header).
// Throws ImportError "The file needs a header row and at least one data row." when fewer
// than two non-blank rows remain.
[[nodiscard]] Table buildTable(const std::vector<std::vector<std::string>>& rows, std::string sourceName,
                               std::optional<std::string> sheetName);

}  // namespace tallyvane
