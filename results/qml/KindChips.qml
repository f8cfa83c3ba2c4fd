// The choice by kind beside the severity chips: one chip per kind that the result's findings
// have ("Pay change 9,000" reads "Pay change 9000"), counted over all findings, shown selected
// while the findings are filtered by that kind. With the list capped, this is how findings of
// every kind stay within reach.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Flow {
    id: chips

    // The choices: Results.kindChoices, each { kind, label, count, selected }.
    required property var choices

    signal toggleRequested(int kind)
    // Tab or Shift+Tab on a chip, for the page to move the focus past entries out of sight.
    signal tabbed(var event, bool forward)

    objectName: "kindChips"
    spacing: 8
    visible: choices.length > 0
    Accessible.role: Accessible.List
    Accessible.name: I18n.tr("Kind filter")

    Repeater {
        model: chips.choices

        SeverityChip {
            required property var modelData

            objectName: "kindChip" + modelData.kind
            severity: modelData.kind
            label: I18n.tr(modelData.label) + " " + modelData.count
            selected: modelData.selected
            dotShown: false
            onToggleRequested: kind => chips.toggleRequested(kind)
            Keys.onTabPressed: event => chips.tabbed(event, true)
            Keys.onBacktabPressed: event => chips.tabbed(event, false)
        }
    }
}
