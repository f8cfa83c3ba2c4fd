// A button that saves an output: an icon and a label, with its keyboard
// shortcut, which the tooltip names.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

Button {
    id: button

    // The icon's role name ("print", "download") and the key sequence ("Ctrl+P").
    required property string iconName
    required property string keys

    implicitHeight: Math.max(Theme.controlSize, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 20
    topInset: 0
    bottomInset: 0
    font.weight: Font.DemiBold
    // The labels keep their letter case ("Export CSV"), not the style's capitals.
    font.capitalization: Font.MixedCase
    icon.source: Theme.icon(iconName)
    icon.width: 20
    icon.height: 20
    icon.color: Theme.primary
    Material.foreground: Theme.primary

    background: Rectangle {
        implicitWidth: Theme.controlSize
        implicitHeight: Theme.controlSize
        radius: Theme.controlRadius
        color: button.down ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
             : button.hovered || button.visualFocus ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06)
             : "transparent"
        border.color: button.visualFocus ? Theme.primary : Theme.outline
        border.width: button.visualFocus ? 2 : 1
    }

    ToolTip.visible: hovered || visualFocus
    ToolTip.delay: 600
    ToolTip.text: shortcut.nativeText

    Accessible.description: shortcut.nativeText
    Accessible.onPressAction: if (enabled) clicked()

    // Names the keys for the tooltip; the page that holds the button answers them, also
    // while the button is scrolled out of sight and not built.
    Shortcut {
        id: shortcut

        sequence: button.keys
        enabled: false
    }
}
