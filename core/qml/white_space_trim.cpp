/*
 * Converts the text to UTF-8 for trimWhiteSpace and turns the bytes that remain back into a
 * QString.
 */
#include "white_space_trim.h"

#include <string>

#include "import/white_space.h"

namespace tallyvane {

QString WhiteSpaceTrim::trimmed(const QString& text) const {
    const std::string utf8 = text.toStdString();
    const std::string_view kept = trimWhiteSpace(utf8);
    return QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size()));
}

}  // namespace tallyvane
