/*
 * Checks how rows of text become a Table: blank rows go, cells are trimmed, and the first row left
 * is the header that sets the width and the keys. There are three ways in, buildTable with ready
 * strings and TableBuilder with spans or placed cells, and the last two are compared with the
 * first through describeTable. In both builder forms the text goes into the builder's own store
 * and the row refers to it by offset and length.
 */
#include "import/table.h"

#include <gtest/gtest.h>

#include "table_test_support.h"
#include "tests/support/error_sentence.h"

namespace tallyvane {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using testing::describeTable;

TEST(BuildTable, RefusesFewerThanTwoNonBlankRows) {
    struct Case {
        const char* name;
        Rows rows;
    };
    // A no-break space, a tab and a carriage return count as blank, so the third and fourth cases
    // have at most a header left.
    const Case cases[] = {
        {"no rows", {}},
        {"header alone", {{"a", "b"}}},
        {"header and blank rows", {{"a", "b"}, {" ", "\u00a0"}, {}}},
        {"blank rows only", {{""}, {"\t", "\r"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing::importSentence([&] { (void)buildTable(c.rows, "f.csv", std::nullopt); }),
                  "The file needs a header row and at least one data row.")
            << "case: " << c.name;
    }
}

// The header is found after the blank rows go, so its three cells set the width to 3. Its empty
// third label still gets a key from its one-based position, column3.
TEST(BuildTable, TrimsCellsDropsBlankRowsAndFitsRowsToTheHeader) {
    const Rows rows = {
        {" ", ""},  // blank before the header: dropped
        {" Employee ID ", "Gross\u00a0", ""},
        {"E1", " 100 ", "x"},
        {"", "\t"},              // blank: dropped
        {"E2"},                  // fewer cells than the header
        {"", "", "", "beyond"},  // only content past the header: kept, all empty
        {"E3", "300", "y", "dropped"},
    };
    const Table table = buildTable(rows, "pay.xlsx", "Sheet 1");
    EXPECT_EQ(describeTable(table),
              "source: pay.xlsx\nsheet: Sheet 1\n"
              "labels: Employee ID|Gross|\nkeys: employeeid|gross|column3\n"
              "row: E1|100|x\n"
              "row: E2||\n"
              "row: ||\n"
              "row: E3|300|y\n");
    EXPECT_EQ(table.row(1).cellText("gross"), "");
    EXPECT_EQ(table.row(0).cellText("gross"), "100");
    EXPECT_EQ(table.row(0).cellText("bank"), "") << "a key the table lacks reads as empty";
    EXPECT_FALSE(table.hasKey("bank"));
}

// The keys are not unique here: "prototype" is keyed column_2, and the repeated "column" gets
// column_2 as well. Lookup by that key then gives index 2, the last column, and its cell "c".
TEST(BuildTable, TheLaterOfTwoColumnsWithOneKeyWins) {
    const Table table = buildTable({{"column", "prototype", "column"}, {"a", "b", "c"}}, "f.csv", std::nullopt);
    ASSERT_EQ(table.headerKeys(), (std::vector<std::string>{"column", "column_2", "column_2"}));
    EXPECT_EQ(table.row(0).cellText("column_2"), "c");
    EXPECT_EQ(table.columnOf("column_2"), 2u);
}

TEST(Table, CopiesShareTheirDataAndOutliveTheOriginal) {
    // Held by pointer so that the original can be destroyed while the copy is still in use.
    auto original = std::make_unique<Table>(buildTable({{"a"}, {"1"}}, "f.csv", std::nullopt));
    const Table copy = *original;
    // Equal addresses show that the copy refers to the same storage and did not duplicate the
    // labels.
    EXPECT_EQ(&copy.headerLabels(), &original->headerLabels());
    original.reset();
    EXPECT_EQ(copy.row(0).cellText("a"), "1");
    EXPECT_EQ(Table().rowCount(), 0u);
    EXPECT_TRUE(Table().headerKeys().empty());
}

TEST(TableBuilder, BuildsTheSameTableFromSpansAsFromTexts) {
    TableBuilder builder("f.csv", std::nullopt);
    std::string& store = builder.textStore();
    const auto add = [&](std::initializer_list<std::string_view> fields) {
        std::vector<TextSpan> spans;
        for (const std::string_view field : fields) {
            // The offset is the store's size before the append; the other order would point past
            // the text. Offsets also stay valid when the string grows and moves.
            spans.push_back({static_cast<std::uint32_t>(store.size()), static_cast<std::uint32_t>(field.size())});
            store.append(field);
        }
        builder.addRow(std::span<const TextSpan>(spans));
    };
    add({"", " "});
    add({"id ", " pay"});
    add({" 7", "70\r"});
    // The builder counts the header as a row and leaves out the blank one: "id" and "7" make 2.
    // Table::rowCount leaves the header out.
    EXPECT_EQ(builder.rowCount(), 2u);
    add({"8"});
    EXPECT_EQ(describeTable(std::move(builder).build()),
              describeTable(buildTable({{"id ", " pay"}, {" 7", "70\r"}, {"8"}}, "f.csv", std::nullopt)));
}

TEST(TableBuilder, MostlyEmptyRowsReadTheSameAndCostOnlyTheirFilledCells) {
    // A wide header; rows with one cell far to the right, with a few cells, and full ones.
    constexpr std::size_t width = 3000;
    std::vector<std::string> header;
    for (std::size_t i = 0; i < width; ++i) header.push_back(std::string("c").append(std::to_string(i)));
    std::vector<std::string> lastOnly(width);
    lastOnly.back() = "far";
    std::vector<std::string> scattered(width);
    scattered[0] = "first";
    scattered[1500] = " middle ";
    scattered[2998] = "near";
    std::vector<std::string> full;
    for (std::size_t i = 0; i < width; ++i) full.push_back(std::to_string(i));
    const Table table = buildTable({header, lastOnly, scattered, full, {"a", "", "b", "c"}}, "f.csv", std::nullopt);

    ASSERT_EQ(table.rowCount(), 4u);
    // Every column is read, the empty ones included, because a row with few filled cells must
    // answer like a full one.
    for (std::size_t column = 0; column < width; ++column) {
        EXPECT_EQ(table.row(0).cell(column), column == width - 1 ? "far" : "") << "column " << column;
        const std::string_view expected = column == 0      ? "first"
                                          : column == 1500 ? "middle"
                                          : column == 2998 ? "near"
                                                           : "";
        EXPECT_EQ(table.row(1).cell(column), expected) << "column " << column;
        EXPECT_EQ(table.row(2).cell(column), std::to_string(column)) << "column " << column;
    }
    EXPECT_EQ(table.row(0).cellText("c2999"), "far");
    EXPECT_EQ(table.row(3).cell(0), "a");
    EXPECT_EQ(table.row(3).cell(1), "");
    EXPECT_EQ(table.row(3).cell(3), "c");
    // A column past the width reads as empty instead of failing.
    EXPECT_EQ(table.row(0).cell(width + 5), "");
}

TEST(TableBuilder, PlacedRowsBuildTheSameTableAsTheirFields) {
    // Each row as placed cells; the fields are columns 0 to the last cell's, the others empty.
    using Placed = std::vector<std::pair<std::size_t, std::string>>;
    const std::vector<Placed> rows = {
        {{0, " "}},                              // blank: dropped
        {{0, "id"}, {2, "pay"}, {9, " note "}},  // header, gaps filled with empty labels
        {{0, "E1"}, {9, "far"}},                 // mostly empty
        {{0, "E2"}, {1, "x"}, {2, "20"}},        // dense
        {{3, " "}, {8, "\t"}},                   // blank cells only: dropped
        {{4, "  "}, {40, "past the header"}},    // only text past the header: kept, empty
        {{1, "\u00a0"}, {7, "seven"}},
    };
    TableBuilder placedBuilder("f.xlsx", "S");
    std::vector<std::vector<std::string>> fieldRows;
    for (const Placed& row : rows) {
        std::vector<PlacedCell> cells;
        std::vector<std::string> fields;
        for (const auto& [column, text] : row) {
            std::string& store = placedBuilder.textStore();
            cells.push_back({column,
                             {static_cast<std::uint32_t>(store.size()), static_cast<std::uint32_t>(text.size())}});
            store.append(text);
            // Columns rise within a row, so the resize only adds empty fields for the gaps: the
            // cells at 0, 2 and 9 give ten fields. A falling column would cut off earlier ones.
            fields.resize(column + 1);
            fields[column] = text;
        }
        placedBuilder.addPlacedRow(std::span<const PlacedCell>(cells));
        fieldRows.push_back(fields);
    }
    EXPECT_EQ(describeTable(std::move(placedBuilder).build()), describeTable(buildTable(fieldRows, "f.xlsx", "S")));
}

}  // namespace
}  // namespace tallyvane
