/*
 * Counts fields and rows in one pass, remembering just whether it is inside quotes and whether a
 * line is open, and stores no text.
 */
#include "plain_scan.h"

namespace tallyvane::bench {

ScanCounts scanFields(std::string_view text, char delimiter) {
    ScanCounts counts;
    bool quoted = false;
    bool lineOpen = false;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (; p != end; ++p) {
        const char c = *p;
        lineOpen = true;
        if (quoted) {
            if (c == '"') {
                // A doubled quote is text, so both characters are skipped and the field stays
                // quoted.
                if (p + 1 != end && p[1] == '"') {
                    ++p;
                } else {
                    quoted = false;
                }
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            ++counts.fields;
        } else if (c == '\n') {
            ++counts.fields;
            ++counts.rows;
            lineOpen = false;
        }
    }
    // Counts a last line without a newline; empty text gives zero rows.
    if (lineOpen) {
        ++counts.fields;
        ++counts.rows;
    }
    return counts;
}

}  // namespace tallyvane::bench
