/*
 * Reads XML text in one pass without building a tree, reporting start tags, end tags and text runs
 * to an XmlScanHandler. Scanner moves one pointer over the text and hands out names, attribute
 * values and text as views into it, still undecoded. A handler that wants the characters passes a
 * text run to appendXmlText, which resolves references and line ends. Input that is malformed, or
 * merely outside what is handled here, ends in XmlScanDeclined, possibly after events were
 * delivered, so a caller that falls back to another reading must discard what the handler
 * collected.
 */
#include "import/xml_scanner.h"

#include <cstring>
#include <vector>

#include "import/utf8.h"
#include "import/xml_part.h"

namespace tallyvane {
namespace {

[[noreturn]] void decline() { throw XmlScanDeclined{}; }

// Character classes as the document parser defines them.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Bytes from 0x80 up count as name characters, so UTF-8 names pass without being decoded. The cast
// is needed because char may be signed, which would make those bytes negative.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Each token method starts with p_ on the token's first character and leaves it just past the
// last, so run() can choose the next method from one or two characters.
class Scanner {
public:
    Scanner(std::string_view text, XmlScanHandler& handler)
        : p_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    void run() {
        while (p_ < end_) {
            if (*p_ != '<') {
                characterData();
            } else if (p_ + 1 >= end_) {
                decline();
            } else if (p_[1] == '/') {
                endTag();
            } else if (p_[1] == '?') {
                processingInstruction();
            } else if (p_[1] == '!') {
                commentOrCdata();
            } else if (isNameStart(p_[1])) {
                startTag();
            } else {
                decline();
            }
        }
        if (!open_.empty() || !rootSeen_) decline();
    }

private:
    // Only the ends of declarations, comments and CDATA sections are looked for this way.
    const char* find(std::string_view what, const char* from) const {
        const std::size_t at = std::string_view(from, static_cast<std::size_t>(end_ - from)).find(what);
        if (at == std::string_view::npos) decline();
        return from + at;
    }

    // May return an empty view. For "</>" that is harmless: an empty name equals no open element,
    // since startTag() is entered only on a name start character.
    std::string_view name() {
        const char* start = p_;
        while (p_ < end_ && isNameChar(*p_)) ++p_;
        return {start, static_cast<std::size_t>(p_ - start)};
    }

    void skipSpace() {
        while (p_ < end_ && isSpace(*p_)) ++p_;
    }

    // Runs of text and attribute values are short: a plain loop beats a library call.
    const char* findChar(const char* from, char wanted) const {
        while (from < end_ && *from != wanted) ++from;
        return from;
    }

    void characterData() {
        const char* stop = findChar(p_, '<');
        const std::string_view run(p_, static_cast<std::size_t>(stop - p_));
        p_ = stop;
        // One element's text can arrive in several calls, split by comments, CDATA sections or
        // child elements, so a handler has to append.
        if (!open_.empty()) {
            handler_.text(run, false);
            return;
        }
        for (const char c : run) {
            if (!isSpace(c)) decline();
        }
    }

    void endTag() {
        p_ += 2;
        const std::string_view closing = name();
        // The comparison uses the full name with its prefix: "x:row" must be closed by "x:row",
        // though the handler sees "row" both times.
        if (open_.empty() || closing != open_.back()) decline();
        skipSpace();
        if (p_ >= end_ || *p_ != '>') decline();
        ++p_;
        open_.pop_back();
        handler_.endElement(localName(closing));
    }

    // Only outside the root element; the XML declaration is one of these.
    void processingInstruction() {
        if (!open_.empty() || p_ + 2 >= end_ || !isNameStart(p_[2])) decline();
        p_ = find("?>", p_ + 2) + 2;
    }

    void commentOrCdata() {
        const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
        if (rest.starts_with("<!--")) {
            // The search begins after the four opening characters, so the dashes of "<!-->" cannot
            // also serve as the closing ones.
            p_ = find("-->", p_ + 4) + 3;
        } else if (rest.starts_with("<![CDATA[") && !open_.empty()) {
            const char* start = p_ + 9;
            const char* stop = find("]]>", start);
            p_ = stop + 3;
            handler_.text(std::string_view(start, static_cast<std::size_t>(stop - start)), true);
        } else {
            decline();
        }
    }

    void startTag() {
        ++p_;
        const std::string_view element = name();
        // The list is reused for every tag, so the span given to startElement holds only during
        // that call; the views in it point into the scanned text.
        attributes_.clear();
        for (;;) {
            if (p_ >= end_) decline();
            if (isSpace(*p_)) {
                skipSpace();
                if (p_ < end_ && isNameStart(*p_)) attribute();
                continue;
            }
            break;
        }
        bool empty = false;
        if (*p_ == '/') {
            if (p_ + 1 >= end_ || p_[1] != '>') decline();
            empty = true;
            p_ += 2;
        } else if (*p_ == '>') {
            ++p_;
        } else {
            decline();
        }
        if (open_.empty()) {
            if (rootSeen_) decline();  // a second root element
            rootSeen_ = true;
        }
        const std::string_view local = localName(element);
        handler_.startElement(local, attributes_);
        // An empty element such as "<c/>" gives both events but never enters open_. As the root it
        // leaves open_ empty, and rootSeen_ alone lets run() finish.
        if (empty) {
            handler_.endElement(local);
        } else {
            open_.push_back(element);
        }
    }

    void attribute() {
        const std::string_view attributeName = name();
        skipSpace();
        if (p_ >= end_ || *p_ != '=') decline();
        ++p_;
        skipSpace();
        if (p_ >= end_ || (*p_ != '"' && *p_ != '\'')) decline();
        const char quote = *p_++;
        const char* close = p_;
        while (close < end_ && *close != quote) {
            if (*close == '<') decline();
            ++close;
        }
        if (close == end_) decline();
        const std::string_view value(p_, static_cast<std::size_t>(close - p_));
        p_ = close + 1;
        // Attributes are separated by white space.
        if (p_ < end_ && !isSpace(*p_) && *p_ != '/' && *p_ != '>') decline();
        attributes_.push_back({attributeName, value});
    }

    const char* p_;
    const char* end_;
    XmlScanHandler& handler_;
    std::vector<std::string_view> open_;  // names of the open elements, innermost last
    std::vector<XmlAttribute> attributes_;
    bool rootSeen_ = false;
};

// Decodes the reference that starts at raw[0] == '&'; returns its length.
std::size_t appendReference(std::string_view raw, std::string& out) {
    static constexpr struct {
        std::string_view name;
        char value;
    } predefined[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    // The names include the semicolon, so "&lt" without one matches nothing here and is declined
    // below.
    for (const auto& entity : predefined) {
        if (raw.starts_with(entity.name)) {
            out += entity.value;
            return entity.name.size();
        }
    }
    if (!raw.starts_with("&#")) decline();
    const bool hex = raw.size() > 2 && raw[2] == 'x';
    std::size_t i = hex ? 3 : 2;
    const std::size_t digitsStart = i;
    char32_t code = 0;
    for (; i < raw.size() && raw[i] != ';'; ++i) {
        const char c = raw[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) decline();
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        // Checking after every digit also prevents overflow: from at most 0x10FFFF, one more hex
        // digit reaches at most 0x10FFFFF, which fits 32 bits.
        if (code > 0x10FFFF) decline();
    }
    // Declines a missing semicolon, a reference without digits, NUL and the surrogate range, which
    // UTF-8 cannot encode.
    if (i == raw.size() || i == digitsStart || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) decline();
    appendUtf8(code, out);
    // The index rests on the semicolon: for "&#65;" it is 4, so the length is 5.
    return i + 1;
}

}  // namespace

void scanXml(std::string_view text, XmlScanHandler& handler) {
    // The document parser ends a document at a NUL byte; leave such text to it, and an empty
    // text (no root element) too.
    if (text.empty() || std::memchr(text.data(), '\0', text.size())) decline();
    Scanner(text, handler).run();
}

// Turns "a&amp;b\r\nc" into "a&b\nc". In CDATA an ampersand stays as it is, but line ends are
// still normalised. Decoded characters are not looked at again, so "&#13;" remains a carriage
// return. When a reference is declined, the text before it is already in the output.
void appendXmlText(std::string_view raw, bool cdata, std::string& out) {
    std::size_t pos = 0;
    while (pos < raw.size()) {
        std::size_t stop = pos;
        while (stop < raw.size() && raw[stop] != '\r' && (cdata || raw[stop] != '&')) ++stop;
        out.append(raw.substr(pos, stop - pos));
        pos = stop;
        if (pos == raw.size()) break;
        if (raw[pos] == '\r') {
            out += '\n';
            pos += (pos + 1 < raw.size() && raw[pos + 1] == '\n') ? 2 : 1;
        } else {
            pos += appendReference(raw.substr(pos), out);
        }
    }
}

}  // namespace tallyvane
