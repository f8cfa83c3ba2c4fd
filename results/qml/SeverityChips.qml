// The severity chips, in rank order, one per severity that the result's findings have.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Flow {
    id: chips

    // The chips: a model with the roles severity, label and selected (Results.severityChips).
    required property var chipModel

    signal toggleRequested(int severity)
    // Tab or Shift+Tab on a chip, for the page to move the focus past entries out of sight.
    signal tabbed(var event, bool forward)

    objectName: "severityChips"
    spacing: 8
    Accessible.role: Accessible.List
    Accessible.name: I18n.tr("Severity filter")

    ResultStyle {
        id: style
    }

    Repeater {
        model: chips.chipModel

        SeverityChip {
            // The chip's label as a text for I18n.tr: { key, values }.
            required property var label

            objectName: "severityChip" + style.severityName(severity)
            shownLabel: I18n.tr(label.key, label.values)
            dotColour: style.severityColour(severity)
            onToggleRequested: severity => chips.toggleRequested(severity)
            Keys.onTabPressed: event => chips.tabbed(event, true)
            Keys.onBacktabPressed: event => chips.tabbed(event, false)
        }
    }
}
