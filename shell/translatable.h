// Marks English texts that are made in one place and passed to tr in another, so that the
// translation check (tests/l10n) finds them as keys of the Translation files.
//
//     tool.actionLabel = translatable("Check payroll");  // a screen shows tr(actionLabel)
//
// A text that a screen translates only through tr's number rule ("Gross pay up 20.0%" is
// looked up as "Gross pay up {n}%") is not a literal anywhere; its keys are marked in a
// comment beside the code that builds it, one per line:
//
//     // tr-key: "Gross pay up {n}%"
#pragma once

namespace tallyvane {

// The text itself, unchanged; the mark is for the check, not for the compiler.
[[nodiscard]] constexpr const char* translatable(const char* text) { return text; }

}  // namespace tallyvane
