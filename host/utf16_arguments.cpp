/*
 * Turns the UTF-16 command line into UTF-8 arguments. Each text is cut to the limit, then walked
 * unit by unit: surrogate pairs are joined into one code point, and each code point is encoded in
 * one to four bytes. An unpaired surrogate discards the whole text, not just that character.
 */
#include "host/utf16_arguments.h"

#include <algorithm>

namespace tallyvane::host {
namespace {

[[nodiscard]] bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
[[nodiscard]] bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The lead byte tells the length, and each later byte carries six bits: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text) {
    // Cutting comes first, so a pair split by the limit counts as unpaired and yields the empty
    // text.
    text = text.substr(0, std::min(text.size(), kArgumentUnitLimit));
    std::string out;
    // Enough for any text: a single unit takes at most three bytes, a pair four for its two units.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isLowSurrogate(unit)) return {};
        if (!isHighSurrogate(unit)) {
            appendUtf8(out, unit);
            continue;
        }
        // A high surrogate must be followed, within the units read, by a low one.
        if (i + 1 == text.size() || !isLowSurrogate(text[i + 1])) return {};
        const char16_t low = text[++i];
        // For D83D DE00: 0x10000 + 0xF400 + 0x200 = 0x1F600.
        appendUtf8(out,
                   0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00));
    }
    return out;
}

std::vector<std::string> entryArguments(const std::vector<std::u16string>& commandLine) {
    std::vector<std::string> arguments;
    // An argument that cannot be converted stays as an empty text, so later ones keep their
    // positions.
    for (std::size_t i = 1; i < commandLine.size(); ++i) arguments.push_back(utf8FromUtf16(commandLine[i]));
    return arguments;
}

}  // namespace tallyvane::host
