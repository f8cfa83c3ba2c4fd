// One finding card in the page, 6 below the one before it.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Item {
    id: entry

    required property int indexInPart
    required property int severity
    required property string label
    required property var change
    required property string detail
    // The page's severity colours and names.
    required property ResultStyle style

    implicitHeight: card.implicitHeight + card.y

    FindingCard {
        id: card

        objectName: "findingCard"
        y: entry.indexInPart === 0 ? 0 : 6
        width: entry.width
        label: entry.label
        change: entry.change
        detail: entry.detail
        severityName: entry.style.shownSeverityName(entry.severity)
        dotColour: entry.style.severityColour(entry.severity)
    }
}
