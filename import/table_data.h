// How a Table holds its cells: the block that its copies share. For the table code and the
// readers' tests; everyone else reads a Table through import/table.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/large_buffer.h"
#include "import/shared_bytes.h"
#include "import/table.h"

namespace tallyvane::detail {

// The cells of a table in fixed-size blocks: growing never moves the cells already held,
// so a table being built needs no more memory than its cells and one partly filled block.
// Blocks are 2 MiB large memory blocks; the first block starts small and grows to full size,
// so a small table stays small.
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
        starts_[size_ >> kBlockShift][size_ & (kBlockSize - 1)] = cell;
        ++size_;
    }
    // Takes back the cells from `size` on; their room is used again.
    void truncate(std::size_t size) { size_ = size; }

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
    SharedBytes viewed;  // the bytes that spans with TextSpan::kViewed refer to
    std::string text;    // the table's own text store: every other span refers to it
    // Row by row, trailing empty cells left out. A dense row holds one span per column; a
    // sparse row (mostly empty, such as one cell far to the right) holds its non-empty cells
    // as pairs of {column, 0} and the span, so storage follows the cells that hold text.
    CellBlocks cells;
    // Row r holds cells[rowStarts[r] .. rowStarts[r + 1]), offsets without kSparseRow;
    // kSparseRow set on rowStarts[r + 1] marks row r as sparse.
    std::vector<std::size_t, LargeAllocator<std::size_t>> rowStarts;
    static constexpr std::size_t kSparseRow = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

    [[nodiscard]] std::string_view textOf(TextSpan span) const {
        const char* const base = (span.offset & TextSpan::kViewed) != 0 ? viewed.view().data() : text.data();
        return std::string_view(base + (span.offset & ~TextSpan::kViewed), span.length);
    }
};

}  // namespace tallyvane::detail
