// Conversions between the program's UTF-8 texts and Qt's strings.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// The length comes from the view, so the text needs no terminating zero and may even contain one.
[[nodiscard]] inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

[[nodiscard]] inline QStringList toQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    // One allocation for the whole list, since its final length is known.
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) list.append(toQString(text));
    return list;
}

}  // namespace tallyvane
