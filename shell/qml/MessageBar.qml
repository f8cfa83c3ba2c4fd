// The transient message bar: a short message at the bottom of the window for four seconds.
// Anything calls TransientMessages.show(text); a new message replaces the one shown.
import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: bar

    // The message shown, or the last one shown.
    property string text
    readonly property bool shown: hideTimer.running
    property int duration: 4000

    function show(message: string) {
        text = message
        hideTimer.restart()
    }

    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    implicitWidth: Math.min(message.implicitWidth + 32, parent ? parent.width - 32 : 560)
    implicitHeight: Math.max(48, message.implicitHeight + 28)
    radius: 4
    color: Theme.inverseSurface

    // Read out by a screen reader as it appears.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: message
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: bar.text
        color: Theme.inverseOnSurface
    }

    Timer {
        id: hideTimer
        interval: bar.duration
    }

    Connections {
        target: TransientMessages
        function onRequested(text: string) {
            bar.show(text)
        }
    }
}
