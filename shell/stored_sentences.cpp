/*
 * Takes an English sentence apart by a fixed list of patterns and puts it together again in the
 * chosen language. storedSentenceKey tries the patterns in list order through matchKey, and the
 * backtracking matchFrom cuts out the placeholder values. trStored then translates the key it
 * found and calls itself for a {reason}, whose value is again a sentence to look up. Where two
 * patterns fit the same sentence the earlier one wins, so the order of the list is part of the
 * logic.
 */
#include "shell/stored_sentences.h"

#include "shell/localisation.h"
#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

// The next placeholder of a key at or after `from`: where its "{" is and its name.
struct PlaceholderSpan {
    // npos in `begin` means that no placeholder was found, and callers test for that. `name` is a
    // view into the key, so a span must not outlive the key's text.
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;  // just after "}"
    std::string_view name;
};

[[nodiscard]] PlaceholderSpan nextPlaceholder(std::string_view key, std::size_t from) {
    const std::size_t open = key.find('{', from);
    if (open == std::string_view::npos) return {};
    const std::size_t close = key.find('}', open);
    // A "{" with no "}" after it counts as no placeholder, so matchFrom compares it as literal
    // text.
    if (close == std::string_view::npos) return {};
    return {open, close + 1, key.substr(open + 1, close - open - 1)};
}

// An empty text would pass, but matchFrom offers only runs of at least one character. A minus
// sign, a space or a "%" fails.
[[nodiscard]] bool isNumberText(std::string_view text) {
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != ',' && c != '.') return false;
    }
    return true;
}

// Matches key[k..] against text[t..], collecting the values; tries the shorter runs first.
[[nodiscard]] bool matchFrom(std::string_view key, std::size_t k, std::string_view text, std::size_t t,
                             PlaceholderValues& values) {
    const PlaceholderSpan placeholder = nextPlaceholder(key, k);
    const std::string_view literal =
        key.substr(k, placeholder.begin == std::string_view::npos ? std::string_view::npos : placeholder.begin - k);
    // substr stops at the end of the text, so a text that is too short compares unequal here
    // instead of being read past its end.
    if (text.substr(t, literal.size()) != literal) return false;
    t += literal.size();
    // After the last literal the text must be used up as well; otherwise a sentence with extra
    // words at its end would match.
    if (placeholder.begin == std::string_view::npos) return t == text.size();

    const PlaceholderSpan following = nextPlaceholder(key, placeholder.end);
    const std::string_view nextLiteral =
        key.substr(placeholder.end, following.begin == std::string_view::npos ? std::string_view::npos
                                                                              : following.begin - placeholder.end);
    // Starting at t + 1 keeps a value from being empty. For "Gross pay up {n}%" and "Gross pay up
    // 20.0%", t is 13 and the "%" is found at 17, so the value is "20.0" and the recursion has
    // only the "%" left to match.
    for (std::size_t end = t + 1; end <= text.size(); ++end) {
        // The run ends where the next literal starts (or at the text's end when none follows).
        if (nextLiteral.empty() ? (following.begin == std::string_view::npos && end != text.size())
                                : text.substr(end, nextLiteral.size()) != nextLiteral) {
            continue;
        }
        const std::string_view value = text.substr(t, end - t);
        if (isNumberPlaceholder(placeholder.name) && !isNumberText(value)) continue;
        values.emplace_back(std::string(placeholder.name), std::string(value));
        if (matchFrom(key, placeholder.end, text, end, values)) return true;
        // Takes back the value of a split that failed further on. With "Could not read {file}:
        // {reason}." and "Could not read a.csv: disk 1.5 failed.", the reason "disk 1" leaves text
        // over after its period, so it is dropped and the run grows to "disk 1.5 failed".
        values.pop_back();
    }
    return false;
}

}  // namespace

const std::vector<const char*>& storedSentenceKeys() {
    // Narrower patterns must stand before wider ones. "Could not read this file: {reason}" comes
    // before "Could not read {file}: {reason}", which would otherwise take "this file" for a file
    // name. Put a new sentence above any pattern that also fits it.
    static const std::vector<const char*> keys = {
        // Refusals of the file readers.
        translatable("The file is empty."),
        translatable("The file is larger than {size} MB."),
        translatable("Old .xls files are not supported. Save the file as .xlsx or .csv."),
        translatable("The file has more than {columns} columns."),
        translatable("The file has more than {rows} rows."),
        translatable("The file needs a header row and at least one data row."),
        translatable("No worksheet was found in this XLSX file."),
        translatable("The XLSX file is missing {part}."),
        translatable("The XLSX file contains invalid shared strings."),
        translatable("The XLSX file contains invalid styles."),
        translatable("The XLSX file contains invalid workbook metadata."),
        translatable("The XLSX file contains invalid workbook relationships."),
        translatable("The XLSX file contains invalid first worksheet."),
        translatable("The XLSX file contains unsupported XML declarations."),
        translatable("This XLSX file uses an unsupported ZIP compression method."),
        translatable("An XLSX archive entry expands beyond the safe limit."),
        translatable("The XLSX file contains a damaged part."),
        translatable("The XLSX archive is truncated."),
        translatable("This XLSX file is not a valid ZIP-based workbook."),
        translatable("This XLSX workbook contains too many archive entries."),
        translatable("The XLSX archive directory is damaged."),
        translatable("This XLSX workbook expands beyond the safe limit."),
        translatable("The XLSX archive directory is truncated."),
        translatable("Password-protected XLSX files are not supported."),
        translatable("The XLSX archive contains a damaged file entry."),
        translatable("The XLSX archive entry is truncated."),
        translatable("This XLSX file is too large to open safely."),
        // Refusals of a check.
        translatable("Add the previous payroll first."),
        translatable("Add the current payroll first."),
        translatable("Choose the employee ID column."),
        translatable("Choose the gross pay column."),
        translatable("The current payroll has no \"{column}\" column. Use the same column names in both files."),
        translatable("The gross pay in data row {row} of the previous payroll ({file}) is out of range. Check the "
                     "amount in that row."),
        translatable("The gross pay in data row {row} of the current payroll ({file}) is out of range. Check the "
                     "amount in that row."),
        // Failures around them, with the failure's own sentence as {reason}.
        translatable("Could not read this file: {reason}"),
        translatable("Could not analyze these files: {reason}"),
        translatable("Could not read {file}: {reason}."),
        translatable("Could not read {file}: {reason}"),
        kSaveFailed,
        kNotALocalFile,
        kReportSaved,
        kChangesSaved,
        // The Change column's cells.
        translatable("New on payroll"),
        translatable("No longer on payroll"),
        translatable("Bank account changed"),
        translatable("Gross pay up {n}%"),
        translatable("Gross pay down {n}%"),
        kSharedWithMore.key,
        translatable("Bank account shared with {names}"),
        // Last, as it fits any sentence with a colon: a picked file's name before its refusal.
        kFileRefused,
    };
    return keys;
}

// A fitting key without placeholders gives an empty list, which is not the same as nullopt, so
// callers must test the optional and not the list.
std::optional<PlaceholderValues> matchKey(std::string_view key, std::string_view text) {
    PlaceholderValues values;
    if (!matchFrom(key, 0, text, 0, values)) return std::nullopt;
    return values;
}

std::optional<SentenceKey> storedSentenceKey(std::string_view sentence) {
    for (const char* key : storedSentenceKeys()) {
        if (auto values = matchKey(key, sentence)) return SentenceKey{key, std::move(*values)};
    }
    return std::nullopt;
}

std::string trStored(const std::string& sentence, const ShownValues& shown) {
    return trStored(localisation(), sentence, shown);
}

std::string trStored(const Localisation& state, const std::string& sentence, const ShownValues& shown) {
    const std::optional<SentenceKey> found = storedSentenceKey(sentence);
    return found ? trStored(state, *found, shown) : state.hook()(sentence, {});
}

// "Could not read this file: The file has more than 16384 columns." arrives with the second
// sentence as its {reason}. That goes back through the lookup and comes out translated, with 16384
// as a value of its own. The recursion ends because literal text around {reason} makes the value
// shorter than its sentence; a key of {reason} alone could match itself forever.
std::string trStored(const Localisation& state, const SentenceKey& found, const ShownValues& shown) {
    PlaceholderValues reasons;  // translated apart: they are texts of their own, not values
    PlaceholderValues others;
    for (const auto& [name, value] : found.values) {
        (name == "reason" ? reasons : others)
            .emplace_back(name, name == "reason" ? trStored(state, value, shown) : value);
    }
    // Calling an empty std::function throws, hence the test. The reasons join after `shown` has
    // run, so it is not handed finished translations; numbers inside a reason went through it in
    // the recursive call.
    PlaceholderValues shownValues = shown ? shown(others) : others;
    shownValues.insert(shownValues.end(), reasons.begin(), reasons.end());
    return state.translateTemplated(found.key, found.values, shownValues);
}

}  // namespace tallyvane
