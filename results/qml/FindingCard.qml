// One finding: a dot in its severity's colour, its title and, under it, its detail.
//
// The title is the employee's label as it stands, ": " and what was found, translated; the
// detail holds only values (amounts, bank accounts) and is shown as it stands.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Rectangle {
    id: card

    // Whom the finding is about ("E-02 Anna Berg"), what was found as a text for I18n.tr
    // ({ key, values }), the values involved, and the severity's name ("High") and colour.
    required property string label
    required property var change
    required property string detail
    property string severityName
    property color dotColour: Theme.onSurfaceVariant
    // The card's place among the shown cards, counted from 1, and how many there are; a
    // screen reader hears both after the detail.
    property int position: 0
    property int count: 0

    // The title as shown, in the language in use.
    readonly property string title: label + ": " + I18n.tr(change.key, change.values)

    // Plain items rather than layouts and controls: a result builds many cards at once. The
    // dot sits 14 in from the leading edge, the texts 12 after it; the other margins are 12.
    readonly property real margin: 12
    readonly property real leadingMargin: 14
    readonly property real textStart: leadingMargin + dot.width + margin

    implicitHeight: content.implicitHeight + 2 * margin
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: activeFocus ? Theme.primary : Theme.outlineVariant
    border.width: activeFocus ? 2 : 1

    Accessible.role: Accessible.ListItem
    Accessible.name: I18n.tr("{severity}: {title}", { severity: severityName, title: title })
    Accessible.description: count > 0 ? I18n.tr("{detail}. Finding {position} of {count}",
                                                 { detail: detail, position: position, count: count })
                                       : detail
    Accessible.focusable: true

    Rectangle {
        id: dot

        anchors.left: parent.left
        anchors.leftMargin: card.leadingMargin
        y: card.margin + 4
        width: 12
        height: 12
        radius: 6
        color: card.dotColour
    }
    Column {
        id: content

        anchors.left: parent.left
        anchors.leftMargin: card.textStart
        anchors.right: parent.right
        anchors.rightMargin: card.margin
        y: card.margin
        spacing: 2

        Text {
            id: titleText

            objectName: "findingTitle"
            width: parent.width
            // In a right-to-left language the title reads right to left even when the label
            // in front of it is Latin: the mark sets the paragraph's direction.
            text: (Localisation.rightToLeft ? "\u200F" : "") + card.title
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.onSurface
            Accessible.ignored: true
        }
        Text {
            id: detailText

            width: parent.width
            // Values only, left to right in every language, so "before → after" keeps its order.
            text: card.detail
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }
    }
}
