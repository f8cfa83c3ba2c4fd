// Marks English texts that are made in one place and passed to tr in another, so that the
// translation check (tests/l10n) finds them as keys of the Translation files.
//
//     tool.actionLabel = translatable("Check payroll");  // a screen shows tr(actionLabel)
//
// A text that a screen translates only through tr's number rule (a text "Up 20.0%" looked up
// as "Up {n}%") is not a literal anywhere; its keys are marked in a comment beside the code that
// builds it, one per line:
//
//     // tr-key: "Up {n}%"
//
// A text with values of its own is better passed as its key and values (TemplatedText,
// core/result.h), which needs no such mark.
#pragma once

namespace tallyvane {

// The text itself, unchanged; the mark is for the check, not for the compiler.
[[nodiscard]] constexpr const char* translatable(const char* text) { return text; }

}  // namespace tallyvane
