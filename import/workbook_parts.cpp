/*
 * Reads the parts of a workbook that its cells refer to, and resolves where a sheet lies in the
 * archive. Shared strings are appended to a text store that the caller owns, and the returned
 * spans are offsets into it, in the order of the strings in the part. By default a fast scan goes
 * first, and a part it declines is read again as a document tree. Date styles take two steps: the
 * ids of custom formats that show dates are gathered, then each cell format is judged by its id.
 */
#include "import/workbook_parts.h"

#include <unordered_set>

#include "import/import_error.h"
#include "import/number_text.h"
#include "import/workbook_dates.h"
#include "import/xml_part.h"
#include "import/xml_scanner.h"

namespace tallyvane {
namespace {

constexpr std::string_view kStylesPart = "xl/styles.xml";

std::optional<std::int64_t> integerAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    return parseInteger(attribute.value());
}

// Each "si" element is one string: the text of every "t" element below it, joined (rich-text
// runs and phonetic runs alike).
class SharedStringScan final : public XmlScanHandler {
public:
    SharedStringScan(std::string& store, std::vector<TextSpan>& strings) : store_(store), strings_(strings) {}

    void startElement(std::string_view name, std::span<const XmlAttribute>) override {
        if (isNamed(name, "si")) {
            // One start and one flag can follow just one level, so a string inside a string makes
            // the scan give up.
            if (inString_) throw XmlScanDeclined{};
            inString_ = true;
            start_ = store_.size();
        } else if (isNamed(name, "t") && inString_) {
            if (inText_) throw XmlScanDeclined{};
            inText_ = true;
        }
    }

    void endElement(std::string_view name) override {
        if (isNamed(name, "t") && inString_) {
            inText_ = false;
        } else if (isNamed(name, "si") && inString_) {
            inString_ = false;
            // A string without text still gets a span, of length 0; cells name shared strings by
            // position, so leaving it out would shift those after it.
            strings_.push_back(TextSpan{static_cast<std::uint32_t>(start_),
                                        static_cast<std::uint32_t>(store_.size() - start_)});
        }
    }

    void text(std::string_view raw, bool cdata) override {
        // Text outside a "t" element, such as line breaks between elements, is dropped.
        if (inText_) appendXmlText(raw, cdata, store_);
    }

private:
    std::string& store_;
    std::vector<TextSpan>& strings_;
    std::size_t start_ = 0;
    bool inString_ = false;
    bool inText_ = false;
};

void readSharedStringTree(XmlText text, std::string& store, std::vector<TextSpan>& strings) {
    const XmlPart part = parseXmlPart(std::move(text), "shared strings");
    // As for rows and cells (workbook_sheet.cpp): nested, each would gather all below it.
    refuseNestedElements(part.document(), {"si", "t"}, "shared strings");
    for (const pugi::xml_node item : elementsNamed(part.document(), "si")) {
        const std::size_t start = store.size();
        for (const pugi::xml_node run : elementsNamed(item, "t")) appendElementText(run, store);
        strings.push_back(TextSpan{static_cast<std::uint32_t>(start),
                                   static_cast<std::uint32_t>(store.size() - start)});
    }
}

}  // namespace

std::string sheetRelationshipId(pugi::xml_node sheet) {
    for (const pugi::xml_attribute attribute : sheet.attributes()) {
        if (localName(attribute.name()) == "id") return attribute.value();
    }
    return {};
}

std::string resolveWorkbookTarget(std::string_view target) {
    if (target.starts_with('/')) return normalisePartPath(target);
    return normalisePartPath("xl/" + std::string(target));
}

std::vector<TextSpan> readSharedStrings(XlsxArchive& archive, std::string& store, XmlReading reading) {
    std::optional<ByteBuffer> bytes = readEntry(archive, kSharedStringsPart);
    std::vector<TextSpan> strings;
    if (!bytes) return strings;
    XmlText text = prepareXmlText(std::move(*bytes));
    const std::size_t storeStart = store.size();
    store.reserve(storeStart + text.size());  // the strings never outgrow their markup
    if (reading != XmlReading::treeOnly) {
        try {
            SharedStringScan scan(store, strings);
            scanXml(text.view(), scan);
            return strings;
        } catch (const XmlScanDeclined&) {
            if (reading == XmlReading::scanOnly) throw;
            // The scan may have stopped halfway, so its partial text and spans are taken back;
            // what the store held before the call stays.
            store.resize(storeStart);
            strings.clear();
        }
    }
    // The scan only viewed the text, so it is still whole and can be moved here.
    readSharedStringTree(std::move(text), store, strings);
    return strings;
}

std::vector<bool> readDateStyles(XlsxArchive& archive) {
    std::optional<ByteBuffer> bytes = readEntry(archive, kStylesPart);
    if (!bytes) return {};
    const XmlPart part = parseXmlPart(std::move(*bytes), "styles");

    std::unordered_set<std::int64_t> customDateFormats;
    for (const pugi::xml_node format : elementsNamed(part.document(), "numFmt")) {
        const std::optional<std::int64_t> id = integerAttribute(format, "numFmtId");
        if (id && isDateFormatCode(format.attribute("formatCode").value())) customDateFormats.insert(*id);
    }

    // Positions count within cellXfs alone: "xf" elements also occur in cellStyleXfs, and
    // including those would shift the positions.
    const pugi::xml_node cellFormats = firstElementNamed(part.document(), "cellXfs");
    if (!cellFormats) return {};
    std::vector<bool> dateStyles;
    for (const pugi::xml_node format : elementsNamed(cellFormats, "xf")) {
        const std::optional<std::int64_t> id = integerAttribute(format, "numFmtId");
        // A format without a usable id still takes its place, as false. With a numFmt of id 164
        // holding DD.MM.YYYY, an "xf" with numFmtId 164 gives true through the set, and one with
        // 14 through the built-in ranges.
        dateStyles.push_back(id && (isBuiltInDateFormat(*id) || customDateFormats.contains(*id)));
    }
    return dateStyles;
}

}  // namespace tallyvane
