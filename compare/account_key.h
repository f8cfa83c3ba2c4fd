// Account keys read straight out of bank cells, without allocating the key's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallyvane {

// The account key of a bank cell is the cell lower-cased (full Unicode mapping) with every
// character other than a-z and 0-9 removed: "DE44 5001-0517" gives "de4450010517". A few
// non-ASCII letters lower-case to ASCII ones and stay (the Kelvin sign gives "k", "İ" gives
// "i"); every other non-ASCII character, and every malformed byte, goes.
//
// Reads the key of one cell a character at a time; the cell must outlive the reader.
class AccountKeyReader {
public:
    explicit AccountKeyReader(std::string_view cell) : cell_(cell) {}

    // The key's next character, or '\0' after its last one.
    [[nodiscard]] char next() {
        while (at_ < cell_.size()) {
            char c = cell_[at_];
            if (static_cast<unsigned char>(c) >= 0x80) {
                c = nextFromNonAscii();
                if (c != '\0') return c;
                continue;
            }
            ++at_;
            if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
        }
        return '\0';
    }

private:
    // Steps over the character starting at a byte >= 0x80; its key character, or '\0' for none.
    char nextFromNonAscii();

    std::string_view cell_;
    std::size_t at_ = 0;
};

// The key's length and hash (as hashText of the key's text gives it).
struct AccountKeyShape {
    std::size_t length = 0;
    std::uint64_t hash = 0;
};

[[nodiscard]] AccountKeyShape accountKeyShape(std::string_view cell);

// True when two bank cells have the same account key.
[[nodiscard]] bool sameAccountKey(std::string_view a, std::string_view b);

}  // namespace tallyvane
