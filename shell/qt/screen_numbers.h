// The numbers that the core writes in its one fixed form ("745,000.00", "21.7%", "7", "-"),
// shown in the number format of the screen's language, from Qt's locale data for the
// language: its grouping (Indian lakhs in Hindi and Bengali), decimal sign, minus sign, percent
// sign and its place ("%21,7" in Turkish, "21,7 %" in German), and its own digits where the
// locale has them (Arabic, Bengali). English keeps the fixed form. The exports never come here.
#pragma once

#include <QString>
#include <QStringView>
#include <string>

#include "shell/placeholders.h"

namespace tallyvane {

// A fixed-form number in the language's format; any other text (a "-" for no value, a name,
// "1.0.4") unchanged. Fixed form: an optional "-", digits grouped by "," or not, an optional "."
// and decimals, an optional "%".
[[nodiscard]] QString screenNumber(QStringView fixedForm, const QString& languageCode);

// The same for an amount only (formatAmount's form, two decimals: "3,000.00"): a table cell or a
// detail that may as well hold an account number, which stays as it is.
[[nodiscard]] QString screenAmount(QStringView text, const QString& languageCode);

// Placeholder values as a screen shows them in the language's sentences: the values of number
// placeholders (isNumberPlaceholder) in its number format, and in a right-to-left language every
// value isolated (FSI ... PDI), so that a Latin name or a signed number keeps its own order.
[[nodiscard]] PlaceholderValues shownValues(const PlaceholderValues& values, const std::string& languageCode);

}  // namespace tallyvane
