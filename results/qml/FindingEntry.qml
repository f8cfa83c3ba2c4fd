// One finding card in the page, 6 below the one before it. The card takes the keyboard
// focus; the page moves it on to the other cards (see PageFocus).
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
    // How many cards the page shows.
    required property int count
    // The page's severity colours and names.
    required property ResultStyle style

    // Gives the card the keyboard focus.
    function takeFocus(reason: int): void { card.forceActiveFocus(reason) }

    implicitHeight: card.implicitHeight + card.y

    FindingCard {
        id: card

        objectName: "findingCard"
        y: entry.indexInPart === 0 ? 0 : 6
        width: entry.width
        label: entry.label
        change: entry.change
        detail: entry.detail
        position: entry.indexInPart + 1
        count: entry.count
        severityName: entry.style.severityName(entry.severity)
        dotColour: entry.style.severityColour(entry.severity)
        Keys.onPressed: event => event.accepted = entry.ListView.view.entryKey(event, "finding", entry.indexInPart, height)
    }
}
