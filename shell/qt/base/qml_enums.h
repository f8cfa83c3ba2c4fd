// The enumerations QML compares against: `Severity.High`, `Tone.Warn`, `OptionKind.Column`.
//
// QML wants enumeration values with a capital first letter, so these mirror the program's
// own enumerations (`Severity::high`, ...) one to one; the functions below convert. Roles
// and properties hand the values to QML as plain integers.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

#include "core/result.h"
#include "core/tool_descriptor.h"

namespace tallyvane {

namespace QmlSeverity {
Q_NAMESPACE
QML_NAMED_ELEMENT(Severity)
// In rank order. None: a result table row without a severity, or no severity filter.
enum Value { High, Medium, Low, Info, None = -1 };
Q_ENUM_NS(Value)
}  // namespace QmlSeverity

namespace QmlTone {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tone)
enum Value { Neutral, Good, Warn, Bad };
Q_ENUM_NS(Value)
}  // namespace QmlTone

namespace QmlOptionKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(OptionKind)
enum Value { Column, Number, Choice };
Q_ENUM_NS(Value)
}  // namespace QmlOptionKind

[[nodiscard]] QmlSeverity::Value toQml(std::optional<Severity> severity);
[[nodiscard]] QmlTone::Value toQml(Tone tone);
[[nodiscard]] QmlOptionKind::Value toQml(OptionKind kind);

// The severity of a QML value; nothing for None or a value out of range.
[[nodiscard]] std::optional<Severity> severityFromQml(int value);

}  // namespace tallyvane
