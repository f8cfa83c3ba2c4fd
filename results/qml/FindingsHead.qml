// Above the finding cards: the heading "Findings" 16 below the save buttons, the severity
// chips 8 below it and the choice by kind 8 below them: one chip per kind that the result's
// findings have ("Pay change 135"), counted over all findings and shown selected while the
// findings are filtered by that kind. With the list capped, the choice by kind keeps findings
// of every kind within reach.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Column {
    id: head

    topPadding: 16
    bottomPadding: 8
    spacing: 8

    SectionHeading {
        objectName: "findingsHeading"
        width: parent.width
        text: I18n.tr("Findings")
    }
    SeverityChips {
        width: parent.width
        chipModel: Results.severityChips
        onToggleRequested: severity => Results.toggleSeverityFilter(severity)
        onTabbed: (event, forward) => event.accepted = head.ListView.view.stepFocus(forward)
    }
    Flow {
        objectName: "kindChips"
        width: parent.width
        spacing: 8
        visible: Results.kindChoices.length > 0
        Accessible.role: Accessible.List
        Accessible.name: I18n.tr("Kind filter")

        Repeater {
            // Each { kind, label, count, selected }.
            model: Results.kindChoices

            SeverityChip {
                required property var modelData

                objectName: "kindChip" + modelData.kind
                severity: modelData.kind
                shownLabel: I18n.tr("{kind} {count}", { kind: I18n.tr(modelData.label), count: modelData.count })
                selected: modelData.selected
                dotShown: false
                onToggleRequested: kind => Results.toggleKindFilter(kind)
                Keys.onTabPressed: event => event.accepted = head.ListView.view.stepFocus(true)
                Keys.onBacktabPressed: event => event.accepted = head.ListView.view.stepFocus(false)
            }
        }
    }
}
