pragma ComponentBehavior: Bound
// A button of the form: filled (the run button) or outlined (a file card's button), at least
// 48 pixels high with corners of 10. Space, Enter and a screen reader's press action all
// press it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Tallyvane

Button {
    id: control

    // Filled with the primary colour; otherwise outlined.
    property bool filled: false

    readonly property color foreground: !enabled ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
                                                 : filled ? Theme.onPrimary : Theme.primary

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: 20
    rightPadding: 20
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    font.weight: filled ? Font.DemiBold : Font.Medium
    font.capitalization: Font.MixedCase
    icon.width: 20
    icon.height: 20
    icon.color: foreground

    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    contentItem: IconLabel {
        spacing: 8
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.foreground
    }

    background: Rectangle {
        radius: Theme.controlRadius
        color: !control.filled ? "transparent"
             : control.enabled ? Theme.primary
             : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
        border.width: control.filled ? 0 : 1
        border.color: control.enabled ? Theme.outline
                                      : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)

        // Hover and press feedback, tinted with the label's colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.foreground
            opacity: control.down ? 0.12 : control.hovered && control.enabled ? 0.08 : 0
        }
        // The keyboard focus ring.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: control.visualFocus
        }
    }
}
