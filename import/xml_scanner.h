// A fast, single-pass reader for the large parts of a workbook (worksheet, shared strings).
//
// It handles the plain XML that spreadsheet programs write and declines everything else
// (unusual references, misplaced text, nesting it cannot vouch for, malformed markup) by
// throwing XmlScanDeclined; the caller then parses the part into a document tree, which has
// the final word. So the scanner only ever speeds reading up; it never changes a result.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tallyvane {

struct XmlScanDeclined {};

// `text == literal` for the short names the handlers look for, cheap enough for every element.
template <std::size_t N>
[[nodiscard]] inline bool isNamed(std::string_view text, const char (&literal)[N]) {
    if (text.size() != N - 1) return false;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (text[i] != literal[i]) return false;
    }
    return true;
}

struct XmlAttribute {
    std::string_view name;      // full name, prefix included
    std::string_view rawValue;  // as written between the quotes
};

class XmlScanHandler {
public:
    virtual ~XmlScanHandler() = default;
    virtual void startElement(std::string_view localName, std::span<const XmlAttribute> attributes) = 0;
    virtual void endElement(std::string_view localName) = 0;
    // Character data inside the root element: raw text (references not yet decoded) or the
    // content of a CDATA section. Decode it with appendXmlText when it matters.
    virtual void text(std::string_view raw, bool cdata) = 0;
};

// Reports the elements and text of `text` to `handler`; XmlScanDeclined when the text needs
// the full parser.
void scanXml(std::string_view text, XmlScanHandler& handler);

// Appends the decoded character data: the five predefined entities and numeric references,
// line ends normalised to line feeds. XmlScanDeclined for any other reference.
void appendXmlText(std::string_view raw, bool cdata, std::string& out);

// The value of the first attribute with this full name; XmlScanDeclined when the value would
// need decoding (references or white space other than spaces).
template <std::size_t N>
[[nodiscard]] std::optional<std::string_view> plainAttribute(std::span<const XmlAttribute> attributes,
                                                             const char (&name)[N]) {
    for (const XmlAttribute& attribute : attributes) {
        if (!isNamed(attribute.name, name)) continue;
        for (const char c : attribute.rawValue) {
            if (c == '&' || c == '\t' || c == '\n' || c == '\r') throw XmlScanDeclined{};
        }
        return attribute.rawValue;
    }
    return std::nullopt;
}

}  // namespace tallyvane
