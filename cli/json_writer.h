// A streaming JSON writer: values go straight into the output, so large results are written
// without building a document tree first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output_stream.h"

namespace tallyvane::cli {

// Appends `text` as a JSON string literal. UTF-8 is kept as it is; a byte that does not
// belong to a well-formed UTF-8 sequence is written as U+FFFD, so the output is always valid.
void appendJsonString(std::string& out, std::string_view text);

// Writes compact JSON (no spaces, like a default dump) and places the commas itself.
class JsonWriter {
public:
    explicit JsonWriter(OutputStream& out) : out_(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The member name for the next value of an object.
    void key(std::string_view name);
    void value(std::string_view text);
    void null();

    // One member with a text value, or a member holding an array of texts.
    void member(std::string_view name, std::string_view text) {
        key(name);
        value(text);
    }
    void member(std::string_view name, const std::vector<std::string>& texts);
    void array(const std::vector<std::string>& texts);

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    OutputStream& out_;
    std::vector<bool> hasItems_;  // per open object or array: whether a value was written
    bool afterKey_ = false;
};

}  // namespace tallyvane::cli
