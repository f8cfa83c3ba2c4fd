// One finding card in the page, 6 below the one before it.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Item {
    id: entry

    required property int indexInPart
    required property int severity
    required property string title
    required property string detail
    // The page's severity colours and names.
    required property ResultStyle style

    implicitHeight: card.implicitHeight + card.y

    FindingCard {
        id: card

        y: entry.indexInPart === 0 ? 0 : 6
        width: entry.width
        title: entry.title
        detail: entry.detail
        severityName: entry.style.severityName(entry.severity)
        dotColour: entry.style.severityColour(entry.severity)
    }
}
