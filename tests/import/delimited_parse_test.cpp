/*
 * Checks the two steps that turn decoded text into raw string rows: the choice of the delimiter
 * and the splitting. Each test runs a table of texts through one function and compares the whole
 * result, so extra or missing fields and rows fail as well as wrong characters. parseDelimitedRows
 * is given the text alone, so its semicolon cases also depend on the delimiter being found.
 */
#include <gtest/gtest.h>

#include "import/delimited_reader.h"

namespace tallyvane {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(DetectDelimiter, CountsOutsideQuotesInTheFirstEightLines) {
    struct Case {
        const char* name;
        std::string text;
        char delimiter;
    };
    // Ties go to the comma, then the semicolon, then the tab. In the quoted case, counting inside
    // quotes would give two commas against two semicolons, and the comma would wrongly win. The
    // ninth line of its case holds four semicolons and two commas, but the eight lines before it
    // hold no delimiter, so the answer is the comma.
    const Case cases[] = {
        {"semicolons outnumber commas", "name;amount\nAnn;1,5\n", ';'},
        {"comma wins a tie with the semicolon", "a;b,c\n1;2,3\n", ','},
        {"semicolon wins a tie with the tab", "a;b\tc\n", ';'},
        {"tabs", "a\tb\n1\t2", '\t'},
        {"none of them gives the comma", "Name\nAnn\n", ','},
        {"quoted delimiters do not count", "a;b\n\"1,2,3\";4\n", ';'},
        {"CRLF line ends", "a;b\r\n1;2\r\n", ';'},
        {"the eighth line counts", "1\n2\n3\n4\n5\n6\n7\na;b\nc,d,e,f\n", ';'},
        {"the ninth line does not", "1\n2\n3\n4\n5\n6\n7\n8\na,b,c;d;e;f;g\n", ','},
        {"a quote opened in the sample hides the rest", "a,\"b;c;d\n", ','},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detectDelimiter(c.text), c.delimiter) << "case: " << c.name;
    }
}

TEST(ParseDelimitedRows, SplitsQuotesLinesAndBlankRowsByTheRules) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // Quotes switch quoting on and off anywhere in a field, and a doubled quote counts as a
    // character only inside quotes. The row end takes one carriage return off the last field,
    // quoted or not: "b\r\r" becomes "b\r", while "a\r" before it stays. A row is dropped when its
    // fields hold nothing but white space, so ",,,x" is kept at four fields.
    const Case cases[] = {
        {"doubled quotes inside quotes", "\"x,\"\"y\"\"\",z", {{"x,\"y\"", "z"}}},
        {"a quote in the middle of a field", "ab\"c,d\"e", {{"abc,de"}}},
        {"two quotes outside quotes add nothing", "a\"\"b,c", {{"ab", "c"}}},
        {"line feed inside quotes stays", "a,\"b\nc\"\n1,2", {{"a", "b\nc"}, {"1", "2"}}},
        {"an unclosed quote runs to the end", "a,b\n1,\"2,3\n4", {{"a", "b"}, {"1", "2,3\n4"}}},
        {"CRLF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"one carriage return removed from the last field only", "a\r,b\r\r\n", {{"a\r", "b\r"}}},
        {"carriage return inside quotes at the row end removed", "a,\"b\r\"\n", {{"a", "b"}}},
        {"only the row's carriage return removed after a closing quote", "\"a\r\"\r", {{"a\r"}}},
        {"carriage return of an unclosed quote at the end removed", "a,\"\r", {{"a", ""}}},
        {"a long quoted stretch with a delimiter, a line feed and a doubled quote inside",
         std::string(60, 'a') + ",\"b,\nc\"\"d" + std::string(70, 'e') + "\",f\ng",
         {{std::string(60, 'a'), "b,\nc\"d" + std::string(70, 'e'), "f"}, {"g"}}},
        {"fields stay untrimmed", " a ;\u00a0b\n", {{" a ", "\u00a0b"}}},
        {"blank and delimiter-only rows dropped, also before the header",
         "\n \n,,,\na,b\n,, ,\n\t\n1,2\n\n",
         {{"a", "b"}, {"1", "2"}}},
        {"lone carriage returns make one row", "a,b\r1,2\r", {{"a", "b\r1", "2"}}},
        {"last row without a line feed", "a\n1", {{"a"}, {"1"}}},
        {"rows keep their own widths", "a,b,c\n1\n,,,x\n", {{"a", "b", "c"}, {"1"}, {"", "", "", "x"}}},
        {"semicolon file", "name;amount\nAnn;1,5\n", {{"name", "amount"}, {"Ann", "1,5"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDelimitedRows(c.text), c.rows) << "case: " << c.name;
    }
}

}  // namespace
}  // namespace tallyvane
