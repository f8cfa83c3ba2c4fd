// One summary figure: its label and, under it, its value in bold in the colour of its tone,
// shrunk to fit the card's width when it is too long.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Rectangle {
    id: card

    // The figure's name (translated here), its value as it stands, and the value's colour.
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

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 14
        spacing: 4

        Label {
            id: labelText

            Layout.fillWidth: true
            text: I18n.tr(card.label)
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }
        Label {
            objectName: "metricValue"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            text: card.value
            font.pixelSize: 24
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            color: card.valueColour
        }
    }
}
