// A window that holds the results view as the application frame does: the theme's colours
// and font, and the message bar that shows the view's messages.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

ApplicationWindow {
    // Lays the view out right to left, as in a right-to-left language.
    property bool mirrored: false

    width: 1000
    height: 760
    visible: true
    color: Theme.background
    font.family: Theme.fontFamily
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.foreground: Theme.onSurface

    ResultsView {
        anchors.fill: parent
        LayoutMirroring.enabled: mirrored || Localisation.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    MessageBar {
        objectName: "messageBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }

    Connections {
        target: Results
        function onTransientMessage(text: string) {
            TransientMessages.show(text)
        }
    }
}
