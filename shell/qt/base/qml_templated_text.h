// A TemplatedText as QML takes it: { key: "Gross pay up {n}%", values: { n: "20.0" } }, for
// I18n.tr(text.key, text.values).
#pragma once

#include <QString>
#include <QVariantMap>

#include "core/result.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {

[[nodiscard]] inline QVariantMap toQml(const TemplatedText& text) {
    QVariantMap values;
    for (const auto& [name, value] : text.values) values.insert(toQString(name), toQString(value));
    return {{QStringLiteral("key"), toQString(text.key)}, {QStringLiteral("values"), values}};
}

}  // namespace tallyvane
