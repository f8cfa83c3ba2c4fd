// XML parts of a workbook: the checks made before parsing, the document tree, and the few
// tree queries the workbook reader needs (names compared without namespace prefixes).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "import/bounded_sink.h"

namespace tallyvane {

// The text of a part, ready to parse: checked for declarations, well-formed UTF-8, without
// a leading byte order mark.
class XmlText {
public:
    XmlText(ByteBuffer bytes, std::size_t start) : bytes_(std::move(bytes)), start_(start) {}
    [[nodiscard]] std::string_view view() const { return bytes_.view().substr(start_); }
    [[nodiscard]] char* data() { return bytes_.data() + start_; }
    [[nodiscard]] std::size_t size() const { return bytes_.size() - start_; }

private:
    ByteBuffer bytes_;
    std::size_t start_;
};

// Refuses a part that mentions "<!DOCTYPE" or "<!ENTITY" in any letter case (ImportError "The
// XLSX file contains unsupported XML declarations."), replaces malformed UTF-8 by U+FFFD and
// drops one leading U+FEFF.
[[nodiscard]] XmlText prepareXmlText(ByteBuffer bytes);

// A parsed part. The tree points into the part's own text, so both live together.
class XmlPart {
public:
    XmlPart(XmlText text, std::unique_ptr<pugi::xml_document> document)
        : text_(std::move(text)), document_(std::move(document)) {}
    [[nodiscard]] pugi::xml_node document() const { return *document_; }

private:
    XmlText text_;
    std::unique_ptr<pugi::xml_document> document_;
};

// prepareXmlText, then the document tree; ImportError "The XLSX file contains invalid " +
// description + "." when the text is not well-formed XML.
[[nodiscard]] XmlPart parseXmlPart(ByteBuffer bytes, std::string_view description);
[[nodiscard]] XmlPart parseXmlPart(XmlText text, std::string_view description);

// The name without its namespace prefix: "x:row" gives "row".
[[nodiscard]] std::string_view localName(std::string_view qualifiedName);

// Every element below `node` (itself excluded) with this local name, in document order. The
// walk is iterative, so deeply nested documents cannot exhaust the stack.
[[nodiscard]] std::vector<pugi::xml_node> elementsNamed(pugi::xml_node node, std::string_view name);

// The first of elementsNamed, or an empty node.
[[nodiscard]] pugi::xml_node firstElementNamed(pugi::xml_node node, std::string_view name);

// Refuses, with the sentence of an invalid part ("The XLSX file contains invalid " +
// description + "."), an element named names[k] inside another element of that name, where
// an element named names[k] counts only inside one named names[k - 1]: for {"row", "c"}, a
// row within a row anywhere, and a cell within a cell of a row. Names are local names.
void refuseNestedElements(pugi::xml_node node, std::initializer_list<std::string_view> names,
                          std::string_view description);

// The text and CDATA below an element, concatenated in document order.
[[nodiscard]] std::string elementText(pugi::xml_node element);
void appendElementText(pugi::xml_node element, std::string& out);

}  // namespace tallyvane
