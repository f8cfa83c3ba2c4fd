/*
 * Converts between the program's enumerations and the values QML compares, pairing them by name in
 * a switch, so neither side depends on the other's numbering. Severity goes both ways, an absent
 * one travelling as None; tones and option kinds only go out to QML.
 */
#include "shell/qt/base/qml_enums.h"

namespace tallyvane {

QmlSeverity::Value toQml(std::optional<Severity> severity) {
    if (!severity) return QmlSeverity::None;
    switch (*severity) {
        case Severity::high: return QmlSeverity::High;
        case Severity::medium: return QmlSeverity::Medium;
        case Severity::low: return QmlSeverity::Low;
        case Severity::info: return QmlSeverity::Info;
    }
    // Reached only by a value outside the enumeration, which then counts as no severity.
    return QmlSeverity::None;
}

QmlTone::Value toQml(Tone tone) {
    switch (tone) {
        case Tone::neutral: return QmlTone::Neutral;
        case Tone::good: return QmlTone::Good;
        case Tone::warn: return QmlTone::Warn;
        case Tone::bad: return QmlTone::Bad;
    }
    return QmlTone::Neutral;
}

QmlOptionKind::Value toQml(OptionKind kind) {
    switch (kind) {
        case OptionKind::column: return QmlOptionKind::Column;
        case OptionKind::number: return QmlOptionKind::Number;
        case OptionKind::choice: return QmlOptionKind::Choice;
    }
    return QmlOptionKind::Number;
}

std::optional<Severity> severityFromQml(int value) {
    switch (value) {
        case QmlSeverity::High: return Severity::high;
        case QmlSeverity::Medium: return Severity::medium;
        case QmlSeverity::Low: return Severity::low;
        case QmlSeverity::Info: return Severity::info;
        // None (-1) ends here together with every number outside 0 to 3, so both -1 and 7 give no
        // severity.
        default: return std::nullopt;
    }
}

}  // namespace tallyvane
