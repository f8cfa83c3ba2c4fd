#include "import/xml_part.h"

#include <cstring>

#include "import/import_error.h"
#include "import/utf8.h"

namespace tallyvane {
namespace {

// Entities and document types could expand without bound or reach outside the file.
bool mentionsDeclaration(std::string_view text) {
    constexpr std::string_view kinds[] = {"DOCTYPE", "ENTITY"};
    std::size_t pos = 0;
    while ((pos = text.find('!', pos)) != std::string_view::npos) {
        const std::size_t bang = pos++;
        if (bang == 0 || text[bang - 1] != '<') continue;
        for (const std::string_view kind : kinds) {
            if (text.size() - pos < kind.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < kind.size() && same; ++i) {
                char c = text[pos + i];
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                same = c == kind[i];
            }
            if (same) return true;
        }
    }
    return false;
}

// pugixml keeps white-space-only text (a shared string of one space is a space) and decodes
// references and CDATA; line ends are normalised as XML requires.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

// Pre-order walk below `node` without recursion: enter(n) on the way down, which returns false
// to stop, and leave(n) once everything below n has been entered and left.
template <class Enter, class Leave>
void walkDescendants(pugi::xml_node node, Enter enter, Leave leave) {
    pugi::xml_node current = node.first_child();
    while (current) {
        if (!enter(current)) return;
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        for (;;) {
            leave(current);
            if (current.next_sibling()) {
                current = current.next_sibling();
                break;
            }
            current = current.parent();
            if (current == node) return;
        }
    }
}

template <class Enter>
void walkDescendants(pugi::xml_node node, Enter enter) {
    walkDescendants(node, enter, [](pugi::xml_node) {});
}

ImportError invalidPart(std::string_view description) {
    return ImportError("The XLSX file contains invalid " + std::string(description) + ".");
}

}  // namespace

XmlText prepareXmlText(ByteBuffer bytes) {
    // The two words are ASCII, which lenient UTF-8 decoding never changes, so the raw bytes can
    // be searched.
    if (mentionsDeclaration(bytes.view())) throw ImportError("The XLSX file contains unsupported XML declarations.");
    if (wellFormedUtf8Prefix(bytes.view()) != bytes.size()) bytes = ByteBuffer(decodeUtf8Lossy(bytes.view()));
    const std::size_t start = bytes.view().starts_with("\xEF\xBB\xBF") ? 3 : 0;
    return XmlText(std::move(bytes), start);
}

XmlPart parseXmlPart(ByteBuffer bytes, std::string_view description) {
    return parseXmlPart(prepareXmlText(std::move(bytes)), description);
}

XmlPart parseXmlPart(XmlText text, std::string_view description) {
    auto document = std::make_unique<pugi::xml_document>();
    static char nothing = 0;
    char* data = text.size() > 0 ? text.data() : &nothing;
    const pugi::xml_parse_result parsed =
        document->load_buffer_inplace(data, text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) throw invalidPart(description);
    return XmlPart(std::move(text), std::move(document));
}

std::string_view localName(std::string_view qualifiedName) {
    const std::size_t colon = qualifiedName.find(':');
    return colon == std::string_view::npos || colon == 0 ? qualifiedName : qualifiedName.substr(colon + 1);
}

std::vector<pugi::xml_node> elementsNamed(pugi::xml_node node, std::string_view name) {
    std::vector<pugi::xml_node> found;
    walkDescendants(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_element && localName(n.name()) == name) found.push_back(n);
        return true;
    });
    return found;
}

pugi::xml_node firstElementNamed(pugi::xml_node node, std::string_view name) {
    pugi::xml_node found;
    walkDescendants(node, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_element && localName(n.name()) == name) found = n;
        return !found;
    });
    return found;
}

void appendElementText(pugi::xml_node element, std::string& out) {
    walkDescendants(element, [&](pugi::xml_node n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        return true;
    });
}

std::string elementText(pugi::xml_node element) {
    std::string text;
    appendElementText(element, text);
    return text;
}

void refuseNestedElements(pugi::xml_node node, std::initializer_list<std::string_view> names,
                          std::string_view description) {
    // open[k]: whether an element named names[k] that counts is open around the walk's place.
    std::vector<bool> open(names.size(), false);
    // The position in `names` of an element that counts, or -1.
    const auto counted = [&](pugi::xml_node element) -> int {
        if (element.type() != pugi::node_element) return -1;
        const std::string_view name = localName(element.name());
        int k = 0;
        for (const std::string_view candidate : names) {
            if (name == candidate) return k == 0 || open[static_cast<std::size_t>(k - 1)] ? k : -1;
            ++k;
        }
        return -1;
    };
    walkDescendants(
        node,
        [&](pugi::xml_node n) {
            const int k = counted(n);
            if (k >= 0) {
                if (open[static_cast<std::size_t>(k)]) throw invalidPart(description);
                open[static_cast<std::size_t>(k)] = true;
            }
            return true;
        },
        // An element's subtree leaves every flag as it found it, so the element counts on
        // leaving exactly when it counted on entering.
        [&](pugi::xml_node n) {
            const int k = counted(n);
            if (k >= 0) open[static_cast<std::size_t>(k)] = false;
        });
}

}  // namespace tallyvane
