// The rules that split delimited text into rows of fields, shared by every reader of rows.
#pragma once

#include <cstddef>
#include <string_view>

#include "import/delimited_scan.h"
#include "import/import_error.h"

namespace tallyvane::detail {

// The header row and 200000 data rows.
inline constexpr std::size_t kMaxNonBlankRows = 200001;
inline constexpr const char* kTooManyRowsSentence = "The file has more than 200000 rows.";

// Splits `text` into rows at line feeds and into fields at `delimiter`, with double quotes
// protecting delimiters and line ends ("" inside quotes is one quote; a quote anywhere in a
// field opens a quoted stretch; an unclosed one runs to the end). A carriage return ending a
// row's last field is removed. Rows whose fields are all blank are dropped; after
// kMaxNonBlankRows kept rows, one more throws ImportError.
//
// The sink collects the characters of the current field and takes or drops each row:
//   void append(const char* begin, std::size_t length);  more characters of the current field
//   std::string_view field() const;                      the current field so far
//   void removeLastCharacter();                          drops the field's last character
//   bool endField();                                     the current field joins the row;
//                                                        true when it is not blank
//   void keepRow();  void dropRow();                     the row is finished
template <class RowSink>
void splitDelimitedRows(std::string_view text, char delimiter, RowSink& sink) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t keptRows = 0;
    bool rowHasContent = false;

    const auto endField = [&] { rowHasContent |= sink.endField(); };
    const auto endRow = [&] {
        const std::string_view last = sink.field();
        if (!last.empty() && last.back() == '\r') sink.removeLastCharacter();
        endField();
        if (rowHasContent) {
            if (keptRows >= kMaxNonBlankRows) throw ImportError(kTooManyRowsSentence);
            sink.keepRow();
            ++keptRows;
        } else {
            sink.dropRow();
        }
        rowHasContent = false;
    };

    while (p < end) {
        const char* const run = p;
        p = findFieldBreak(p, end, delimiter);
        if (p != run) sink.append(run, static_cast<std::size_t>(p - run));
        if (p == end) break;
        const char c = *p++;
        if (c == delimiter) {
            endField();
        } else if (c == '\n') {
            endRow();
        } else {
            // A quoted stretch: everything up to the closing quote belongs to the field.
            while (p < end) {
                const char* const quote = findQuote(p, end);
                if (quote == end) {
                    sink.append(p, static_cast<std::size_t>(end - p));
                    p = end;
                    break;
                }
                // A doubled quote stands for one quote, which the run keeps.
                const bool doubled = end - quote > 1 && quote[1] == '"';
                sink.append(p, static_cast<std::size_t>(quote - p) + (doubled ? 1 : 0));
                p = quote + (doubled ? 2 : 1);
                if (!doubled) break;
            }
        }
    }
    endRow();
}

}  // namespace tallyvane::detail
