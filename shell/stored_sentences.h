// The English sentences that the core and the file readers store for the user (error-box
// sentences, the message bar's texts, the cells of the Change column), taken back to their
// translation keys so that a screen can show them in the chosen language while the stored
// text, the CSV export and the report stay English.
//
//     storedSentenceKey("The file has more than 16384 columns.")
//         // {"The file has more than {columns} columns.", {{"columns", "16384"}}}
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/localisation.h"
#include "shell/placeholders.h"

namespace tallyvane {

struct SentenceKey {
    std::string key;
    PlaceholderValues values;
    friend bool operator==(const SentenceKey&, const SentenceKey&) = default;
};

// The keys of the stored sentences, those with placeholders as patterns ("Could not read
// this file: {reason}"); a value of {reason} is a sentence or phrase of its own.
[[nodiscard]] const std::vector<const char*>& storedSentenceKeys();

// The values that make `text` out of `key`, when it does: every "{name}" of the key stands for
// a non-empty run of text, a number placeholder (isNumberPlaceholder) for digits, "," and "."
// only. Where several splits fit, the first placeholder takes the shortest run.
[[nodiscard]] std::optional<PlaceholderValues> matchKey(std::string_view key, std::string_view text);

// The key and values of a stored sentence: the first key of storedSentenceKeys that it
// matches; none for any other text.
[[nodiscard]] std::optional<SentenceKey> storedSentenceKey(std::string_view sentence);

// Turns a sentence's values into the values it shows (numbers in the language's format, ...).
using ShownValues = std::function<PlaceholderValues(const PlaceholderValues&)>;

// A stored sentence in the current language of `state`: its key through translateTemplated, a
// {reason} translated in turn (a reason of the system's own, such as "Permission denied", stays
// as it is), the other values passed through `shown` when given. A sentence of no known key goes
// through the Translation hook unchanged.
[[nodiscard]] std::string trStored(const std::string& sentence, const ShownValues& shown = {});
[[nodiscard]] std::string trStored(const Localisation& state, const std::string& sentence, const ShownValues& shown);
// The same for a sentence whose key and values storedSentenceKey has found already.
[[nodiscard]] std::string trStored(const Localisation& state, const SentenceKey& found, const ShownValues& shown);

}  // namespace tallyvane
