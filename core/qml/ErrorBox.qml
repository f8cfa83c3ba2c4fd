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
    // Which payroll it is about, translated already ("Current payroll"), shown above it; empty
    // when it is about no one file.
    property string source

    readonly property color tone: Theme.status.bad

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 24
    radius: 10
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.08)
    border.width: activeFocus ? 2 : 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, activeFocus ? 1 : 0.4)

    // The form gives it the keyboard focus when a run is refused; Tab moves on from it.
    activeFocusOnTab: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: source ? source + ": " + shownMessage : shownMessage
    Accessible.focusable: true
    Accessible.focused: activeFocus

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
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "errorSource"
                Layout.fillWidth: true
                visible: box.source !== ""
                text: box.source
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                font.weight: Font.DemiBold
                color: Theme.onSurface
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
}
