pragma ComponentBehavior: Bound
// The controller's error message under the options, in the language in use (the controller
// keeps its English sentence): an error icon and the wrapped sentence on a faint tint of the bad
// status colour.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Rectangle {
    id: box

    // The sentence as the controller stores it, in English.
    required property string message
    readonly property string shownMessage: I18n.trStored(message)

    readonly property color tone: Theme.status.bad

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 24
    radius: 10
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.08)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.4)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: shownMessage

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        AppIcon {
            Layout.alignment: Qt.AlignTop
            role: "error"
            size: 20
            color: box.tone
        }
        Label {
            objectName: "errorText"
            Layout.fillWidth: true
            text: box.shownMessage
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
    }
}
