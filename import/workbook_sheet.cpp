#include "import/workbook_sheet.h"

#include <algorithm>
#include <optional>

#include "import/import_error.h"
#include "import/number_text.h"
#include "import/white_space.h"
#include "import/workbook_dates.h"
#include "import/xml_part.h"
#include "import/xml_scanner.h"

namespace tallyvane {
namespace {

TextSpan appendToStore(std::string& store, std::string_view text) {
    const TextSpan span{static_cast<std::uint32_t>(store.size()), static_cast<std::uint32_t>(text.size())};
    store.append(text);
    return span;
}

// Turns the cells of each worksheet row into a raw row of the TableBuilder. Cell texts live
// in the builder's text store: shared strings once, other texts appended as they are read.
class RowAssembler {
public:
    RowAssembler(TableBuilder& builder, const WorksheetInput& input, TextSpan trueText, TextSpan falseText)
        : builder_(builder), input_(input), trueText_(trueText), falseText_(falseText) {}

    [[nodiscard]] std::string& store() { return builder_.textStore(); }

    void beginRow() {
        running_ = 0;
        cells_.clear();
        ordered_ = true;
    }

    // The cell's column: its reference's letters, else the one after the previous cell. -1
    // for a cell past column XFD, which is skipped (but still moves the running position).
    [[nodiscard]] std::int64_t placeCell(std::optional<std::string_view> reference) {
        if (reference) {
            const std::int64_t column = columnIndexOf(*reference);
            if (column >= 0) running_ = column;
        }
        const std::int64_t position = running_++;
        return position < kColumnLimit ? position : -1;
    }

    // Stores the text of a cell whose value element's text, if it has one, was appended to
    // the store from `valueStart` on; the value text is replaced when the type asks for it.
    void finishCell(std::int64_t position, std::string_view type, std::optional<std::int64_t> style, bool hasValue,
                    std::size_t valueStart, std::string_view inlineText) {
        std::string& text = store();
        const std::string_view value = std::string_view(text).substr(valueStart);
        TextSpan span{};
        if (isNamed(type, "inlineStr")) {
            text.resize(valueStart);
            span = appendToStore(text, inlineText);
        } else if (isNamed(type, "s")) {
            const std::optional<std::int64_t> index = parseInteger(trimWhiteSpace(value));
            text.resize(valueStart);
            if (index && *index >= 0 && static_cast<std::uint64_t>(*index) < input_.sharedStrings.size()) {
                span = input_.sharedStrings[static_cast<std::size_t>(*index)];
            }
        } else if (isNamed(type, "b")) {
            span = hasValue && isNamed(value, "1") ? trueText_ : falseText_;
            text.resize(valueStart);
        } else if (isNamed(type, "e")) {
            text.resize(valueStart);  // error values are dropped
        } else if (hasValue) {
            span = TextSpan{static_cast<std::uint32_t>(valueStart), static_cast<std::uint32_t>(value.size())};
            if (!value.empty() && isDateStyle(style)) {
                if (std::optional<std::string> date = dateTextOfSerial(value, input_.date1904)) {
                    text.resize(valueStart);
                    span = appendToStore(text, *date);
                }
            }
        }
        if (!cells_.empty() && position <= cells_.back().position) ordered_ = false;
        cells_.push_back(Cell{position, span});
    }

    void endRow() {
        if (overLimit_) return;  // the rest is only checked for well-formedness
        if (!ordered_) keepLastPerPosition();
        placed_.clear();
        for (const Cell& cell : cells_)
            placed_.push_back(PlacedCell{static_cast<std::size_t>(cell.position), cell.text});
        builder_.addPlacedRow(std::span<const PlacedCell>(placed_));
        if (builder_.rowCount() > kMaxWorkbookRows) overLimit_ = true;
    }

    void checkRowLimit() const {
        if (overLimit_) throw ImportError("The file has more than " + std::to_string(kMaxWorkbookRows) + " rows.");
    }

private:
    struct Cell {
        std::int64_t position;
        TextSpan text;
    };

    [[nodiscard]] bool isDateStyle(std::optional<std::int64_t> style) const {
        return style && *style >= 0 && static_cast<std::uint64_t>(*style) < input_.dateStyles.size() &&
               input_.dateStyles[static_cast<std::size_t>(*style)];
    }

    // A later cell at the same position replaces an earlier one.
    void keepLastPerPosition() {
        std::stable_sort(cells_.begin(), cells_.end(),
                         [](const Cell& a, const Cell& b) { return a.position < b.position; });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (kept > 0 && cells_[kept - 1].position == cells_[i].position) {
                cells_[kept - 1] = cells_[i];
            } else {
                cells_[kept++] = cells_[i];
            }
        }
        cells_.resize(kept);
    }

    TableBuilder& builder_;
    const WorksheetInput& input_;
    TextSpan trueText_;
    TextSpan falseText_;
    std::int64_t running_ = 0;
    std::vector<Cell> cells_;
    bool ordered_ = true;
    std::vector<PlacedCell> placed_;
    bool overLimit_ = false;
};

std::optional<std::int64_t> styleOf(std::optional<std::string_view> attribute) {
    return attribute ? parseInteger(*attribute) : std::nullopt;
}

// The document-tree reading: every "row" element, and every "c" element below it.
void readRowsFromTree(const XmlPart& part, RowAssembler& rows) {
    std::string inlineText;
    for (const pugi::xml_node row : elementsNamed(part.document(), "row")) {
        rows.beginRow();
        for (const pugi::xml_node cell : elementsNamed(row, "c")) {
            const pugi::xml_attribute reference = cell.attribute("r");
            const std::int64_t position =
                rows.placeCell(reference ? std::optional<std::string_view>(reference.value()) : std::nullopt);
            if (position < 0) continue;
            const std::string_view type = cell.attribute("t").value();
            const pugi::xml_attribute style = cell.attribute("s");
            const pugi::xml_node value = firstElementNamed(cell, "v");
            const std::size_t valueStart = rows.store().size();
            if (value) appendElementText(value, rows.store());
            inlineText.clear();
            if (isNamed(type, "inlineStr")) {
                for (const pugi::xml_node run : elementsNamed(cell, "t")) appendElementText(run, inlineText);
            }
            rows.finishCell(position, type, style ? styleOf(style.value()) : std::nullopt, static_cast<bool>(value),
                            valueStart, inlineText);
        }
        rows.endRow();
    }
}

// The same reading in one pass over the text, for rows that do not nest in rows, cells that
// do not nest in cells and texts that do not nest in texts (anything else is declined, and
// the document tree refuses it).
class WorksheetScan final : public XmlScanHandler {
public:
    explicit WorksheetScan(RowAssembler& rows) : rows_(rows) {}

    void startElement(std::string_view name, std::span<const XmlAttribute> attributes) override {
        if (isNamed(name, "row")) {
            if (inRow_) throw XmlScanDeclined{};
            inRow_ = true;
            rows_.beginRow();
        } else if (!inRow_) {
            return;
        } else if (isNamed(name, "c")) {
            if (inCell_) throw XmlScanDeclined{};
            inCell_ = true;
            position_ = rows_.placeCell(plainAttribute(attributes, "r"));
            type_ = plainAttribute(attributes, "t").value_or("");
            style_ = styleOf(plainAttribute(attributes, "s"));
            value_ = Value::none;
            nestedValues_ = 0;
            inText_ = false;
            inlineText_.clear();
            valueStart_ = rows_.store().size();
        } else if (!inCell_) {
            return;
        } else if (isNamed(name, "v")) {
            if (value_ == Value::none) {
                value_ = Value::open;
            } else if (value_ == Value::open) {
                ++nestedValues_;
            }
        } else if (isNamed(name, "t")) {
            if (inText_) throw XmlScanDeclined{};
            inText_ = true;
        }
    }

    void endElement(std::string_view name) override {
        if (isNamed(name, "row") && inRow_) {
            rows_.endRow();
            inRow_ = false;
        } else if (!inCell_) {
            return;
        } else if (isNamed(name, "c")) {
            inCell_ = false;
            if (position_ >= 0) {
                rows_.finishCell(position_, type_, style_, value_ != Value::none, valueStart_, inlineText_);
            } else {
                rows_.store().resize(valueStart_);
            }
        } else if (isNamed(name, "v") && value_ == Value::open) {
            if (nestedValues_ > 0) {
                --nestedValues_;
            } else {
                value_ = Value::closed;
            }
        } else if (isNamed(name, "t")) {
            inText_ = false;
        }
    }

    void text(std::string_view raw, bool cdata) override {
        if (!inCell_ || position_ < 0) return;
        if (value_ == Value::open) appendXmlText(raw, cdata, rows_.store());
        if (inText_ && isNamed(type_, "inlineStr")) appendXmlText(raw, cdata, inlineText_);
    }

private:
    enum class Value { none, open, closed };  // the cell's first "v" element

    RowAssembler& rows_;
    bool inRow_ = false;
    bool inCell_ = false;
    std::int64_t position_ = -1;
    std::string_view type_;
    std::optional<std::int64_t> style_;
    Value value_ = Value::none;
    int nestedValues_ = 0;
    bool inText_ = false;
    std::string inlineText_;
    std::size_t valueStart_ = 0;
};

}  // namespace

std::int64_t columnIndexOf(std::string_view reference) {
    constexpr std::int64_t kCap = 1048576;
    std::int64_t value = 0;
    std::size_t letters = 0;
    for (const char c : reference) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper < 'A' || upper > 'Z') break;
        ++letters;
        value = value * 26 + (upper - 'A' + 1);
        if (value > kCap) return kCap;
    }
    return letters == 0 ? -1 : value - 1;
}

Table readWorksheetTable(ByteBuffer worksheet, WorksheetInput input, XmlReading reading) {
    XmlText text = prepareXmlText(std::move(worksheet));
    const TextSpan trueText = appendToStore(input.textStore, "TRUE");
    const TextSpan falseText = appendToStore(input.textStore, "FALSE");
    const std::size_t storeBase = input.textStore.size();

    // Cell texts never outgrow the part's text, so the store need not move while it fills.
    input.textStore.reserve(storeBase + text.size());

    if (reading != XmlReading::treeOnly) {
        TableBuilder builder(input.sourceName, input.sheetName);
        builder.textStore() = std::move(input.textStore);
        try {
            RowAssembler rows(builder, input, trueText, falseText);
            WorksheetScan scan(rows);
            scanXml(text.view(), scan);
            rows.checkRowLimit();
            return std::move(builder).build();
        } catch (const XmlScanDeclined&) {
            if (reading == XmlReading::scanOnly) throw;
            input.textStore = std::move(builder.textStore());
            input.textStore.resize(storeBase);
        }
    }

    const XmlPart part = parseXmlPart(std::move(text), "first worksheet");
    // Read as they stand, a row would take along the cells of every row inside it, a cell the
    // texts of every cell inside it: time that grows with the square of the nesting. No
    // spreadsheet program nests them, and the scanner declines them, so they end here.
    refuseNestedElements(part.document(), {"row", "c", "t"}, "first worksheet");
    TableBuilder builder(std::move(input.sourceName), std::move(input.sheetName));
    builder.textStore() = std::move(input.textStore);
    RowAssembler rows(builder, input, trueText, falseText);
    readRowsFromTree(part, rows);
    rows.checkRowLimit();
    return std::move(builder).build();
}

}  // namespace tallyvane
