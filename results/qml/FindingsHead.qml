// Above the finding cards: the heading "Findings" 16 below the save buttons, the severity
// chips 8 below it and the choice by kind 8 below them.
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
    KindChips {
        width: parent.width
        choices: Results.kindChoices
        onToggleRequested: kind => Results.toggleKindFilter(kind)
        onTabbed: (event, forward) => event.accepted = head.ListView.view.stepFocus(forward)
    }
}
