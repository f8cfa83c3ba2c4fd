// How the results view marks severities and tones: their colours, and a severity's name as
// the chips show it. Every colour comes from the Theme.
//
// Lists hold one of these and hand each delegate its colours. It is not a singleton: Qt 6.4
// warns of a cycle when two singletons written in QML import their own module, and Theme
// already does.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

QtObject {
    // The colour of a Severity value; the muted text colour for Info and anything else.
    function severityColour(severity: int): color {
        switch (severity) {
        case Severity.High: return Theme.status.bad
        case Severity.Medium: return Theme.status.warn
        case Severity.Low: return Theme.brand
        }
        return Theme.onSurfaceVariant
    }

    // A result table row's background: its severity's colour at 8 % opacity; none for an
    // untinted row (Severity.None).
    function rowTint(severity: int): color {
        if (severity === Severity.None) return "transparent"
        const base = severityColour(severity)
        return Qt.rgba(base.r, base.g, base.b, 0.08)
    }

    // The colour of a Tone value; the normal text colour for Neutral.
    function toneColour(tone: int): color {
        switch (tone) {
        case Tone.Good: return Theme.status.good
        case Tone.Warn: return Theme.status.warn
        case Tone.Bad: return Theme.status.bad
        }
        return Theme.onSurface
    }

    // A severity's English name ("High"), which names the chips' objects; empty for none.
    function severityName(severity: int): string {
        switch (severity) {
        case Severity.High: return "High"
        case Severity.Medium: return "Medium"
        case Severity.Low: return "Low"
        case Severity.Info: return "Info"
        }
        return ""
    }

    // A severity's name as a screen reader says it, translated ("Hoch"); empty for none.
    function shownSeverityName(severity: int): string {
        const name = severityName(severity)
        return name === "" ? "" : I18n.tr(name)
    }
}
