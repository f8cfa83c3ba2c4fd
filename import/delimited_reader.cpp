#include "import/delimited_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "import/decode_text.h"
#include "import/delimited_parser.h"

namespace tallyvane {
namespace {

constexpr std::size_t kSampleLines = 8;

// Collects rows as lists of field texts.
class RowListSink {
public:
    void append(const char* begin, std::size_t length) { field_.append(begin, length); }
    [[nodiscard]] std::string_view field() const { return field_; }
    void removeLastCharacter() { field_.pop_back(); }
    void endField() {
        row_.push_back(std::move(field_));
        field_.clear();
    }
    void keepRow() {
        rows_.push_back(std::move(row_));
        row_.clear();
    }
    void dropRow() { row_.clear(); }

    [[nodiscard]] std::vector<std::vector<std::string>> takeRows() && { return std::move(rows_); }

private:
    std::string field_;
    std::vector<std::string> row_;
    std::vector<std::vector<std::string>> rows_;
};

// Builds the table over a text that already sits in the builder's text store: each field
// is made up in place where it begins in the text (its quotes and doubled quotes removed,
// which only ever shortens it), and the builder gets spans of the store, so no cell is held
// as a text of its own. Most fields are one unquoted or one quoted stretch and need no copy.
class TableSink {
public:
    TableSink(TableBuilder& builder, char* store) : builder_(builder), store_(store) {}

    void append(const char* begin, std::size_t length) {
        char* const at = store_ + (begin - store_);  // the parser reads the store that the sink rewrites
        if (!started_) {
            fieldBegin_ = at;
            fieldEnd_ = at + length;
            started_ = true;
            return;
        }
        if (at != fieldEnd_) {
            // Later pieces are mostly one character (a carriage return before the line feed).
            if (length == 1) {
                *fieldEnd_ = *at;
            } else {
                std::memmove(fieldEnd_, at, length);
            }
        }
        fieldEnd_ += length;
    }
    [[nodiscard]] std::string_view field() const {
        return std::string_view(fieldBegin_, static_cast<std::size_t>(fieldEnd_ - fieldBegin_));
    }
    void removeLastCharacter() { --fieldEnd_; }
    void endField() {
        fields_.push_back(started_ ? TextSpan{static_cast<std::uint32_t>(fieldBegin_ - store_),
                                              static_cast<std::uint32_t>(fieldEnd_ - fieldBegin_)}
                                   : TextSpan{});
        started_ = false;
        fieldBegin_ = fieldEnd_ = nullptr;
    }
    void keepRow() {
        builder_.addRow(std::span<const TextSpan>(fields_));
        fields_.clear();
    }
    void dropRow() { fields_.clear(); }

private:
    TableBuilder& builder_;
    char* const store_;
    bool started_ = false;
    char* fieldBegin_ = nullptr;  // an empty field has no place; its span is {0, 0}
    char* fieldEnd_ = nullptr;
    std::vector<TextSpan> fields_;
};

}  // namespace

char detectDelimiter(std::string_view text) {
    // The sample is the first 8 lines; line breaks and carriage returns are not counted anyway.
    std::size_t sampleEnd = 0;
    for (std::size_t line = 0; line < kSampleLines && sampleEnd != std::string_view::npos; ++line) {
        if (line > 0) ++sampleEnd;
        sampleEnd = text.find('\n', sampleEnd);
    }
    const std::string_view sample = text.substr(0, sampleEnd);

    constexpr std::array<char, 3> candidates = {',', ';', '\t'};
    std::array<std::size_t, 3> counts{};
    bool inQuotes = false;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const char c = sample[i];
        if (c == '"') {
            if (i + 1 < sample.size() && sample[i + 1] == '"') {
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
            continue;
        }
        if (inQuotes) continue;
        for (std::size_t k = 0; k < candidates.size(); ++k) counts[k] += c == candidates[k];
    }
    // max_element returns the first of equal counts, so ties go to the earlier candidate.
    return candidates[static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin())];
}

std::vector<std::vector<std::string>> parseDelimitedRows(std::string_view text) {
    RowListSink sink;
    detail::splitDelimitedRows(text, detectDelimiter(text), sink);
    return std::move(sink).takeRows();
}

Table readDelimitedTable(std::string_view bytes, std::string sourceName) {
    TableBuilder builder(std::move(sourceName), std::nullopt);
    // The store starts as the whole text: UTF-8 input, the usual case, is copied once into a
    // store on huge pages; other encodings are decoded straight into the string store.
    std::string& decoded = builder.textStore();
    const std::string_view text = detail::decodeTableTextInto(bytes, decoded);
    std::string_view store;
    char* storeStart = nullptr;
    if (text.data() == decoded.data()) {
        store = decoded;
        storeStart = decoded.data();
    } else {
        const std::span<char> copied = builder.copyIntoLargeTextStore(text);
        store = std::string_view(copied.data(), copied.size());
        storeStart = copied.data();
    }

    // A row takes at least a few bytes; the bound saves the row list's growth steps.
    constexpr std::size_t kLeastRowBytes = 8;
    builder.reserveRows(std::min(detail::kMaxNonBlankRows + 1, store.size() / kLeastRowBytes + 2));

    // The parser reads the store while the sink rewrites the fields it has passed.
    TableSink sink(builder, storeStart);
    detail::splitDelimitedRows(store, detectDelimiter(store), sink);
    return std::move(builder).build();
}

}  // namespace tallyvane
