#include "import/delimited_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "import/decode_text.h"
#include "import/delimited_parser.h"
#include "import/white_space.h"

namespace tallyvane {
namespace {

constexpr std::size_t kSampleLines = 8;

// Collects rows as lists of field texts.
class RowListSink {
public:
    void append(const char* begin, std::size_t length) { field_.append(begin, length); }
    [[nodiscard]] std::string_view field() const { return field_; }
    void removeLastCharacter() { field_.pop_back(); }
    bool endField() {
        const bool filled = !isBlank(field_);
        row_.push_back(std::move(field_));
        field_.clear();
        return filled;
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

// Builds the table over a text that the table views. A field that is one stretch of the text
// (unquoted, or quoted without doubled quotes: nearly all of them) becomes a span of it; a
// field made of several stretches is put together in the table's own text store. Fields past
// the ones the table uses are not kept, so a row of millions of fields costs no memory. The
// table gets the fields trimmed.
class TableSink {
public:
    TableSink(TableBuilder& builder, std::string_view text)
        : builder_(builder), text_(text), own_(builder.textStore()), fieldLimit_(builder.usefulFieldCount()) {}

    void append(const char* begin, std::size_t length) {
        if (!started_) {
            begin_ = begin;
            end_ = begin + length;
            started_ = true;
            return;
        }
        if (!inOwnStore_) {
            if (begin == end_) {
                end_ += length;
                return;
            }
            if (begin_ == end_) {  // after an empty quoted stretch
                begin_ = begin;
                end_ = begin + length;
                return;
            }
            // A carriage return right before the line feed that ends the row, after a quoted
            // stretch: the row's end would remove it again.
            if (length == 1 && *begin == '\r' && begin + 1 < text_.data() + text_.size() && begin[1] == '\n') return;
            ownStart_ = own_.size();
            own_.append(begin_, end_);
            inOwnStore_ = true;
        }
        own_.append(begin, length);
    }
    [[nodiscard]] std::string_view field() const {
        if (inOwnStore_) return std::string_view(own_).substr(ownStart_);
        return std::string_view(begin_, static_cast<std::size_t>(end_ - begin_));
    }
    void removeLastCharacter() {
        if (inOwnStore_) {
            own_.pop_back();
        } else {
            --end_;
        }
    }
    bool endField() {
        const std::string_view whole = field();
        const std::string_view inner = trimWhiteSpace(whole);
        if (fieldCount_ < fieldLimit_) {
            // Room as the rows need it: a header may have thousands of fields, a small file few.
            if (fieldCount_ == fields_.size())
                fields_.resize(std::min(fieldLimit_, std::max<std::size_t>(16, 2 * fieldCount_)));
            const auto trimmedFrom = static_cast<std::size_t>(inner.data() - whole.data());
            fields_[fieldCount_++] =
                inOwnStore_
                    ? TextSpan{static_cast<std::uint32_t>(ownStart_ + trimmedFrom),
                               static_cast<std::uint32_t>(inner.size())}
                    : TextSpan::ofViewed(static_cast<std::size_t>(begin_ - text_.data()) + trimmedFrom, inner.size());
        } else if (inOwnStore_) {
            own_.resize(ownStart_);  // a field the table drops
        }
        started_ = false;
        inOwnStore_ = false;
        begin_ = end_ = text_.data();
        return !inner.empty();
    }
    void keepRow() {
        builder_.addTrimmedNonBlankRow(std::span<const TextSpan>(fields_.data(), fieldCount_));
        fieldCount_ = 0;
        fieldLimit_ = builder_.usefulFieldCount();
    }
    void dropRow() { fieldCount_ = 0; }

private:
    TableBuilder& builder_;
    const std::string_view text_;
    std::string& own_;
    bool started_ = false;
    bool inOwnStore_ = false;
    const char* begin_ = text_.data();  // the field's stretch of the text, while it is one
    const char* end_ = text_.data();
    std::size_t ownStart_ = 0;      // where the field begins in the own store, once it is there
    std::size_t fieldLimit_;        // the fields the table uses
    std::vector<TextSpan> fields_;  // room for them
    std::size_t fieldCount_ = 0;    // the row's trimmed fields so far
};

// The text a Table views: the bytes themselves (past a UTF-8 mark) when they are UTF-8, else
// their decoding, which the table then owns.
SharedBytes tableTextOf(const SharedBytes& bytes) {
    std::string decoded;
    const std::string_view text = detail::decodeTableTextInto(bytes.view(), decoded);
    if (text.data() == decoded.data()) return SharedBytes(std::move(decoded));
    return bytes.slice(static_cast<std::size_t>(text.data() - bytes.view().data()), text.size());
}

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

Table readDelimitedTable(const SharedBytes& bytes, std::string sourceName) {
    TableBuilder builder(std::move(sourceName), std::nullopt);
    const SharedBytes text = tableTextOf(bytes);
    builder.viewBytes(text);

    // A row takes at least a few bytes; the bound saves the row list's growth steps.
    constexpr std::size_t kLeastRowBytes = 8;
    builder.reserveRows(std::min(detail::kMaxNonBlankRows + 1, text.size() / kLeastRowBytes + 2));

    TableSink sink(builder, text.view());
    detail::splitDelimitedRows(text.view(), detectDelimiter(text.view()), sink);
    return std::move(builder).build();
}

Table readDelimitedTable(std::string_view bytes, std::string sourceName) {
    return readDelimitedTable(SharedBytes::copyOf(bytes), std::move(sourceName));
}

}  // namespace tallyvane
