#include "import/delimited_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyvane::detail {
namespace {

// Long runs with one break at every position, so that the word-at-a-time loops, their
// tails and the bytes after the break are all exercised; the filler holds bytes that differ
// from the breaks only in their high bit.
TEST(DelimitedScan, FindsTheFirstBreakAtEveryPosition) {
    const std::string filler = "ab\xac\xa2\x8a\xbb\xc3\xa9x";  // 0xAC, 0xA2, 0x8A: ',', '"', LF with the high bit
    for (const char breakByte : {';', '"', '\n'}) {
        for (std::size_t length = 0; length <= 40; ++length) {
            for (std::size_t at = 0; at <= length; ++at) {
                std::string text;
                while (text.size() < length) text += filler;
                text.resize(length);
                if (at < length) {
                    text[at] = breakByte;
                    if (at + 1 < length) text[at + 1] = '\n';  // a later break must not win
                }
                const char* begin = text.data();
                const char* end = begin + text.size();
                const auto where = [&](const char* found) { return static_cast<std::size_t>(found - begin); };
                EXPECT_EQ(where(findFieldBreak(begin, end, ';')), at)
                    << "break " << int(breakByte) << " at " << at << " of " << length;
                if (breakByte == '"') {
                    EXPECT_EQ(where(findQuote(begin, end)), at) << "quote at " << at << " of " << length;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tallyvane::detail
