// The screens' texts that are made from counts and values, as translation keys: the counted
// texts with their English forms, and the keys of the texts the screens show around the core's
// results. The English key is the text as the English screen shows it.
//
//     trPlural(kFileSummary, rows, {{"file", name}, {"rows", count}})  // "pay.csv · 1 row"
//     tr(kSeverityChips[0], {{"count", "3"}})                          // "High 3"
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/placeholders.h"
#include "shell/translatable.h"

namespace tallyvane {

// Marks the key of a counted text for the translation check: its member in a Translation file
// is an object of plural forms. The text itself, unchanged.
[[nodiscard]] constexpr const char* translatablePlural(const char* key) { return key; }

// A text whose form follows a count: its key is its English form for most counts.
struct CountedText {
    const char* key;             // "{rows} rows"
    const char* englishOne;      // "{rows} row": the English for a count of 1
    const char* count;           // the placeholder that holds the count, "rows"
    const char* none = nullptr;  // for a count of 0, the key of a sentence of its own
};

// A file card's file: "sample-prev.csv · 5 rows", and with the worksheet's name after the file's.
inline constexpr CountedText kFileSummary{translatablePlural("{file} · {rows} rows"), "{file} · {rows} row", "rows"};
inline constexpr CountedText kFileSheetSummary{translatablePlural("{file} · {sheet} · {rows} rows"),
                                               "{file} · {sheet} · {rows} row", "rows"};
// The results' summary sentence (the core's TemplatedText), with a sentence of its own for no
// changes at all.
inline constexpr CountedText kSummary{
    translatablePlural("Gross payroll went from {previous} to {current}. {changes} changes need a look: new and "
                       "departed employees, pay changes over {threshold}%, changed bank accounts and bank accounts "
                       "shared by two people (a classic ghost-employee sign)."),
    "Gross payroll went from {previous} to {current}. {changes} change needs a look: new and departed employees, "
    "pay changes over {threshold}%, changed bank accounts and bank accounts shared by two people (a classic "
    "ghost-employee sign).",
    "changes",
    translatable("Gross payroll went from {previous} to {current}. No changes need a look: no new or departed "
                 "employees, no pay changes over {threshold}%, no changed bank accounts and no bank account "
                 "shared by two people.")};
// Under the table when more rows match than it shows ({shown} is 200).
inline constexpr CountedText kRowCountLine{
    translatablePlural("Showing {shown} of {total} rows. Export the CSV for all of them."),
    "Showing {shown} of {total} rows. Export the CSV for all of them.", "total"};
// A finding's change (the core's TemplatedText) for an account shared by more people than named.
inline constexpr CountedText kSharedWithMore{translatablePlural("Bank account shared with {names} and {count} more"),
                                             "Bank account shared with {names} and {count} more", "count"};

// Every counted text, for the lookup by key.
[[nodiscard]] const std::vector<CountedText>& countedTexts();
[[nodiscard]] const CountedText* findCountedText(std::string_view key);

// The count that a value of `values` holds under `name`, written as the core writes counts
// ("7", "1,204"); none when there is no such value or it is not a count.
[[nodiscard]] std::optional<std::uint64_t> countIn(const PlaceholderValues& values, std::string_view name);

// Whether the placeholder of this name holds a number in every text that has it ({n},
// {count}, {previous}, ...): the screens show such values in the language's number format.
[[nodiscard]] bool isNumberPlaceholder(std::string_view name);

// The column drop-downs' entry for no column.
inline constexpr const char* kNoColumn = translatable("(none)");

// The severities by rank (high, medium, low, info): their names, as screen readers and the
// finding titles' "{severity}: {title}" say them, and the chips with their counts.
inline constexpr const char* kSeverityNames[] = {translatable("High"), translatable("Medium"), translatable("Low"),
                                                 translatable("Info")};
inline constexpr const char* kSeverityChips[] = {translatable("High {count}"), translatable("Medium {count}"),
                                                 translatable("Low {count}"), translatable("Info {count}")};

// Above the finding cards when more findings are visible than shown ({shown} is 300).
inline constexpr const char* kFindingCountLine =
    translatable("Showing {shown} of {total}. The printable report lists them all.");
// An entry of the table chooser: "Changes (7)", {table} being the table's translated title.
inline constexpr const char* kTableChoice = translatable("{table} ({rows})");

// The save operation: the dialog, its confirmations and its failure ({reason} as the system
// gives it, or kNotALocalFile).
inline constexpr const char* kSaveDialogTitle = translatable("Save File");
inline constexpr const char* kAllFilesFilter = translatable("All Files (*.*)");
inline constexpr const char* kReportSaved = translatable("Report saved. Open it and print or save as PDF.");
inline constexpr const char* kChangesSaved = translatable("Changes saved.");
inline constexpr const char* kSaveFailed = translatable("Could not save the file: {reason}");
inline constexpr const char* kNotALocalFile = translatable("the address is not a file on this computer");
// The message bar's refusal of a picked file whose sentence does not name it: "pay.csv: The file
// is larger than 20 MB." ({reason} is the sentence).
inline constexpr const char* kFileRefused = translatable("{file}: {reason}");

}  // namespace tallyvane
