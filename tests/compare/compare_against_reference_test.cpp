// The engine against a plain, slow reading of the same rules, on random payroll pairs full of
// repeated and blank IDs, amounts in odd forms and bank cells that differ only in spelling.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "compare/compare_payrolls.h"
#include "import/table.h"
#include "reference_comparison.h"

namespace tallyvane {
namespace {

// Joins pieces into one text; a literal + a temporary string trips a false GCC 12 warning.
template <typename... Parts>
std::string text(const Parts&... parts) {
    // The fold appends from left to right: text("a", "b") runs (out += "a") += "b".
    std::string out;
    (out += ... += parts);
    return out;
}

std::string number(std::size_t value) { return std::to_string(value); }

// Draws payrolls from a single random stream, so the second payroll of a maker depends on how much
// the first one drew. Both have to be made in a fixed order for a seed to bring the same pair
// again.
class PayrollMaker {
public:
    explicit PayrollMaker(unsigned seed) : random_(seed) {}

    // A payroll with the columns id, gross, bank and name; IDs drawn from a small pool, so
    // that they repeat within one payroll and overlap between the two.
    Table payroll(std::size_t rows, std::size_t idPool) {
        std::vector<std::vector<std::string>> table = {{"id", "gross", "bank", "name"}};
        // Braced lists are evaluated from left to right, so the cells of a row draw from the
        // generator in column order.
        for (std::size_t r = 0; r < rows; ++r) table.push_back({id(idPool), gross(), bank(), name()});
        return buildTable(table, "payroll.csv", std::nullopt);
    }

private:
    // A plain remainder gives the same numbers with every standard library, which
    // std::uniform_int_distribution does not promise. The bound must not be 0.
    std::size_t below(std::size_t bound) { return random_() % bound; }

    template <std::size_t N>
    std::string pick(const char* const (&items)[N]) {
        return items[below(N)];
    }

    std::string id(std::size_t pool) {
        if (below(50) == 0) return pick({"", " ", "\xC2\xA0"});
        std::string id = text("E-", number(below(pool)));
        // Has to come before the padding, while the first character is still the E.
        if (below(40) == 0) id[0] = 'e';  // another employee: IDs compare exactly
        if (below(20) == 0) id = text("  ", id, "\t");
        return id;
    }

    std::string gross() {
        // Four of twelve draws give odd forms and the rest plain amounts from 1000 to 1199.5. Two
        // plain amounts differ by less than 20 percent, so changes fall on both sides of
        // thresholds such as 5.5 and 10.
        switch (below(12)) {
            case 0: return pick({"", "n/a", "0", "0.00", "-"});
            case 1: return text("(", number(below(5000)), ".50)");
            // Adding 100 keeps three digits after the comma, so it reads as grouping: "$7,350.00".
            // The next case does the same for the point in "12.345,25".
            case 2: return text("$", number(below(90)), ",", number(100 + below(900)), ".00");
            case 3: return text(number(below(100)), ".", number(100 + below(900)), ",25");
            default: return text(number(1000 + below(200)), below(2) == 0 ? "" : ".5");
        }
    }

    std::string bank() {
        switch (below(16)) {
            case 0: return pick({"", "n/a", "-", "12345", "CHEQUE", "000000", "00-00-00"});
            // The spellings in this case share one account key, de4450010517, and the next two
            // cases likewise have one key each, mller123 and kbank77. Each of the three accounts
            // thus gets about a sixteenth of the rows, some hundred people, which is what produces
            // the long lists of holders.
            case 1: return pick({"DE44 5001 0517", "de44-5001-0517", "DE4450010517", " De44.5001.0517 "});
            case 2:
                return pick({"M\xC3\xBCLLER 123", "mller123",
                             "M\xC3\x9C"
                             "LLER-123"});  // the accent drops
            case 3:
                return pick(
                    {"\xE2\x84\xAA"
                     "BANK 77",
                     "kbank77", "KBANK-77"});  // Kelvin sign
            // Thirty accounts share a sixteenth of the rows, so each has a few holders, too few
            // for a shortened list.
            case 4: return text("SHARED ", number(below(30)), "0000");
            // Drawn from 900000 numbers, so these accounts are rarely shared. The space before 01
            // changes the spelling but not the key.
            default: return text("GB", number(10000000 + below(900000)), below(3) == 0 ? " 01" : "01");
        }
    }

    std::string name() {
        if (below(10) == 0) return "";
        return text(pick({"Ann", "Bo", "C\xC3\xA9line", "Dmitri", "\xC3\x98ystein", "Eve Ng"}), " ",
                    number(below(100)));
    }

    std::mt19937 random_;
};

std::string describe(const std::vector<std::string>& row) {
    std::string joined;
    for (const std::string& cell : row) joined += text("[", cell, "]");
    return joined;
}

// Where two results first differ, or the empty text when they are the same.
std::string firstDifference(const ResultRecord& engine, const ResultRecord& reference) {
    // Keeps the tables[0] below within bounds for both results.
    if (engine.tables.size() != 1 || reference.tables.size() != 1) return "number of tables";
    const ResultTable& a = engine.tables[0];
    const ResultTable& b = reference.tables[0];
    // Runs over the rows both have before the counts are compared, so that a missing or extra row
    // is reported with the place where the lists part and not just as a number.
    for (std::size_t i = 0; i < a.rows.size() && i < b.rows.size(); ++i) {
        if (a.rows[i] != b.rows[i]) {
            return text("row ", number(i), ": ", describe(a.rows[i]), " | ", describe(b.rows[i]));
        }
    }
    if (a.rows.size() != b.rows.size()) {
        return text("row count ", number(a.rows.size()), " against ", number(b.rows.size()));
    }
    if (a.rowSeverities != b.rowSeverities) return "row severities";
    if (a.title != b.title || a.columns != b.columns) return "table title or columns";
    if (engine.findings != reference.findings) return "findings";
    if (engine.metrics != reference.metrics) return "metrics";
    if (engine.summary != reference.summary) return text("summary: ", engine.summary, " | ", reference.summary);
    if (engine.translatableSummary != reference.translatableSummary) return "translatable summary";
    if (engine.notices != reference.notices) return "notices";
    return "";
}

// True when some finding names 20 other holders of its account and counts the rest.
bool hasLongSharedText(const ResultRecord& result) {
    // Column 1 holds the text of the change.
    for (const std::vector<std::string>& row : result.tables[0].rows) {
        if (row[1].ends_with(" more")) return true;
    }
    return false;
}

TEST(CompareAgainstReference, SameResultOnRandomPayrolls) {
    struct Choice {
        const char* name;
        ValueMap values;
    };
    // The choices leave out the name or the bank column, write the threshold with a comma, and
    // name a column the tables do not have. Engine and reference must treat each of these alike.
    const Choice choices[] = {
        {"bank and name", {{"id", "id"}, {"gross", "gross"}, {"bank", "bank"}, {"name", "name"}, {"change", "10"}}},
        {"no name", {{"id", "id"}, {"gross", "gross"}, {"bank", "bank"}, {"change", "7.5"}}},
        {"no bank", {{"id", "id"}, {"gross", "gross"}, {"name", "name"}, {"change", "0"}}},
        {"threshold with decimals",
         {{"id", "id"}, {"gross", "gross"}, {"bank", "bank"}, {"name", "name"}, {"change", "5,5"}}},
        {"name column the tables lack",
         {{"id", "id"}, {"gross", "gross"}, {"bank", "bank"}, {"name", "nickname"}, {"change", "10"}}},
    };
    bool sawLongSharedText = false;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        PayrollMaker maker(seed);
        // Seed 1 spreads about 1600 rows per payroll over 700 IDs, so most repeat; seed 6 has 2700
        // IDs for 2100 and 2220 rows, so more people appear in only one payroll.
        const std::size_t pool = 300 + 400 * seed;
        const TableMap tables = {{"prev", maker.payroll(1500 + 100 * seed, pool)},
                                 {"cur", maker.payroll(1500 + 120 * seed, pool)}};
        for (const Choice& choice : choices) {
            const ResultRecord engine = comparePayrolls(tables, choice.values);
            const ResultRecord reference = reference::compareByReference(tables, choice.values);
            // Compares as text, so a failure prints where the results part, and the remaining
            // seeds and choices still run.
            EXPECT_EQ(firstDifference(engine, reference), "") << "seed " << seed << ", " << choice.name;
            // Two empty results would agree as well; this makes sure that there was something to
            // compare.
            EXPECT_GT(engine.tables[0].rows.size(), 100u) << "seed " << seed << ", " << choice.name;
            sawLongSharedText = sawLongSharedText || hasLongSharedText(engine);
        }
    }
    // The shortened list of holders is a branch of its own, and without this check the test could
    // pass without ever reaching it.
    EXPECT_TRUE(sawLongSharedText) << "no account shared by more than 21 employees";
}

}  // namespace
}  // namespace tallyvane
