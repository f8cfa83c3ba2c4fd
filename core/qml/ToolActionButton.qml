pragma ComponentBehavior: Bound
// A tool action in the wide header bar: an icon button with the label as its tooltip when
// the action has an icon, else a text button showing the label.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

ToolButton {
    id: button

    required property ToolAction modelData

    readonly property bool hasIcon: String(modelData.icon.source) !== ""

    objectName: modelData.objectName + "Button"
    action: modelData
    display: hasIcon ? AbstractButton.IconOnly : AbstractButton.TextOnly
    font.capitalization: Font.MixedCase
    font.weight: Font.DemiBold
    icon.color: Theme.onSurface
    Material.foreground: Theme.onSurface
    ToolTip.visible: hasIcon && (hovered || visualFocus)
    ToolTip.delay: 600
    ToolTip.text: modelData.text
    Accessible.name: modelData.text
    // The action does the work: emitting clicked() alone would not trigger it.
    Accessible.onPressAction: if (enabled) modelData.trigger(button)
    Keys.onReturnPressed: if (enabled) modelData.trigger(button)
    Keys.onEnterPressed: if (enabled) modelData.trigger(button)
}
