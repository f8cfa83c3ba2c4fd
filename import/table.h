// The Table: header labels and keys of a sheet of text and its data rows.
//
// A Table never changes once built. Copies share one immutable block, so a Table is cheap to
// copy and safe to read from any thread. Cells are held by column position; the table maps
// each header key to its position (where two columns share a key, the later column wins).
// A cell's text is a view of the bytes the table was read from where it is one stretch of
// them, else a part of a text store of the table's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/shared_bytes.h"

namespace tallyvane {

// The widest table: as many columns as a worksheet has, A to XFD.
inline constexpr std::size_t kMaxTableColumns = 16384;

namespace detail {
struct TableData;
}

// A stretch of a table's text: of its own text store, or, with kViewed set in the offset, of
// the bytes it views (TableBuilder::viewBytes). Each is at most 2 GiB.
struct TextSpan {
    static constexpr std::uint32_t kViewed = std::uint32_t{1} << 31;

    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    [[nodiscard]] static TextSpan ofViewed(std::size_t offset, std::size_t length) {
        return TextSpan{static_cast<std::uint32_t>(offset) | kViewed, static_cast<std::uint32_t>(length)};
    }
};

// One data row. Valid while a copy of its Table is alive.
class TableRow {
public:
    TableRow(const detail::TableData* data, std::size_t index) : data_(data), index_(index) {}

    // The trimmed cell under a header key; the empty text for a key the table lacks.
    [[nodiscard]] std::string_view cellText(std::string_view key) const;
    // The trimmed cell at a column position; the empty text past the row's end.
    [[nodiscard]] std::string_view cell(std::size_t column) const;
    [[nodiscard]] std::size_t index() const { return index_; }

private:
    const detail::TableData* data_;
    std::size_t index_;
};

class Table {
public:
    Table();  // no header, no rows
    explicit Table(std::shared_ptr<const detail::TableData> data);

    [[nodiscard]] const std::string& sourceName() const;
    [[nodiscard]] const std::optional<std::string>& sheetName() const;
    [[nodiscard]] const std::vector<std::string>& headerLabels() const;
    [[nodiscard]] const std::vector<std::string>& headerKeys() const;

    // Position of the column that a header key names (the later one of two with the same key).
    [[nodiscard]] std::optional<std::size_t> columnOf(std::string_view key) const;
    [[nodiscard]] bool hasKey(std::string_view key) const { return columnOf(key).has_value(); }

    [[nodiscard]] std::size_t rowCount() const;
    [[nodiscard]] TableRow row(std::size_t index) const { return TableRow(data_.get(), index); }

private:
    std::shared_ptr<const detail::TableData> data_;
};

// A cell of a raw row given by its column position; the positions not given are empty.
struct PlacedCell {
    std::size_t column = 0;
    TextSpan text;
};

// Builds a Table from raw rows, in file order. The first non-blank row is the header; a header
// of more than kMaxTableColumns fields is refused with an ImportError.
//
// Readers either pass each row's fields as text, or pass spans of the text they append to
// textStore() and of the bytes they let the table view, which saves a copy of every cell.
class TableBuilder {
public:
    TableBuilder(std::string sourceName, std::optional<std::string> sheetName);

    // The table's own text store, for readers to append cell texts to.
    [[nodiscard]] std::string& textStore();
    // Lets cells be spans of `bytes` (TextSpan::ofViewed); the Table keeps them alive.
    void viewBytes(SharedBytes bytes);

    // Adds one raw row of untrimmed fields; a row whose fields are all blank is dropped.
    void addRow(std::span<const TextSpan> fields);
    void addRow(std::span<const std::string_view> fields);
    void addRow(std::initializer_list<std::string_view> fields) {
        addRow(std::span<const std::string_view>(fields.begin(), fields.size()));
    }
    // Adds one raw row whose fields the reader has trimmed already and of which it knows a field
    // that is not blank. Fields past usefulFieldCount() need not be given: the table drops them
    // anyway (the row is kept even when its only non-blank fields are among them).
    void addTrimmedNonBlankRow(std::span<const TextSpan> fields);
    // How many fields of a row the table uses: the header's width once there is a header, else
    // one more than the widest header allowed, so that too wide a header is still refused.
    [[nodiscard]] std::size_t usefulFieldCount() const;

    // Adds one raw row given by its cells in increasing column order, each column once; the
    // row reads as the fields from column 0 to the last cell's, the others empty. The same as
    // addRow on those fields, at a cost that follows the cells given, not the row's width.
    void addPlacedRow(std::span<const PlacedCell> cells);

    // Room for this many rows, the header included, so that a large table grows in one step.
    void reserveRows(std::size_t rows);

    // Number of rows kept so far, the header included.
    [[nodiscard]] std::size_t rowCount() const;

    // The finished Table; an ImportError when there is no header row and data row.
    [[nodiscard]] Table build() &&;

private:
    void requireInStores(std::span<const TextSpan> fields) const;
    void addHeader(std::span<const TextSpan> fields);
    void addDataRow(std::span<const TextSpan> fields, bool trimmedAlready);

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
