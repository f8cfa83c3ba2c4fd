// One summary figure: its label and, under it, its value in bold in the colour of its tone,
// shrunk to fit the card's width when it is too long.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Rectangle {
    id: card

    // The figure's name (translated here), its value in the core's fixed number form (shown in
    // the language's), and the value's colour.
    required property string label
    required property string value
    property color valueColour: Theme.onSurface

    implicitHeight: content.implicitHeight + 2 * 14
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.outlineVariant
    border.width: 1

    Accessible.role: Accessible.Grouping
    Accessible.name: labelText.text

    Column {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 4

        Text {
            id: labelText

            width: parent.width
            text: I18n.tr(card.label)
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }
        Text {
            objectName: "metricValue"
            width: parent.width
            height: 30
            text: I18n.number(card.value)
            font.pixelSize: 24
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            color: card.valueColour
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
