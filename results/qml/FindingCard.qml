// One finding: a dot in its severity's colour, its title and, under it, its detail.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Rectangle {
    id: card

    // The finding's title and detail as the result holds them (translated here), and its
    // severity's name ("High") and colour.
    required property string title
    required property string detail
    property string severityName
    property color dotColour: Theme.onSurfaceVariant

    implicitHeight: content.implicitHeight + 2 * 12
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.outlineVariant
    border.width: 1

    Accessible.role: Accessible.ListItem
    Accessible.name: I18n.tr("{severity}: {title}", { severity: severityName, title: titleText.text })
    Accessible.description: detailText.text

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 14
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 4
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            radius: 6
            color: card.dotColour
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                id: titleText

                Layout.fillWidth: true
                text: I18n.tr(card.title)
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.onSurface
                Accessible.ignored: true
            }
            Label {
                id: detailText

                Layout.fillWidth: true
                text: I18n.tr(card.detail)
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: Theme.onSurfaceVariant
                Accessible.ignored: true
            }
        }
    }
}
