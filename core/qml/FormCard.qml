pragma ComponentBehavior: Bound
// The card shape of the form: a flat surface with a thin outline, rounded corners and 16
// pixels of inner margin.
import QtQuick
import QtQuick.Controls
import Tallyvane

Pane {
    id: card

    // Draws the outline in the primary colour, e.g. while a file is dragged over the card.
    property bool highlighted: false

    padding: 16
    background: Rectangle {
        radius: Theme.cardRadius
        color: Theme.surface
        border.width: card.highlighted ? 2 : 1
        border.color: card.highlighted ? Theme.primary : Theme.outlineVariant
    }
}
