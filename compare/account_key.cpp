// Account keys walked out of bank cells: the same characters as lower-casing the whole cell
// and keeping a-z and 0-9, with no text allocated on the way.
#include "compare/account_key.h"

#include <string>

#include <utf8proc.h>

#include "compare/key_hash.h"

namespace tallyvane {

char AccountKeyReader::nextFromNonAscii() {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(cell_.data() + at_),
                                         static_cast<utf8proc_ssize_t>(cell_.size() - at_), &codePoint);
    if (length <= 0) {
        ++at_;  // a malformed byte, never a letter or digit
        return '\0';
    }
    at_ += static_cast<std::size_t>(length);
    // İ lower-cases to i and a combining dot, which is dropped.
    const utf8proc_int32_t lower = codePoint == 0x0130 ? 'i' : utf8proc_tolower(codePoint);
    if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) return static_cast<char>(lower);
    return '\0';
}

AccountKeyShape accountKeyShape(std::string_view cell) {
    // A key is never longer than its cell: the usual short one is put together on the stack.
    char shortKey[64];
    std::string longKey;
    char* key = shortKey;
    if (cell.size() > sizeof shortKey) {
        longKey.resize(cell.size());
        key = longKey.data();
    }
    std::size_t length = 0;
    AccountKeyReader reader(cell);
    for (char c = reader.next(); c != '\0'; c = reader.next()) key[length++] = c;
    return {length, hashText(std::string_view(key, length))};
}

bool sameAccountKey(std::string_view a, std::string_view b) {
    if (a == b) return true;
    AccountKeyReader left(a), right(b);
    for (;;) {
        const char c = left.next();
        if (c != right.next()) return false;
        if (c == '\0') return true;
    }
}

}  // namespace tallyvane
