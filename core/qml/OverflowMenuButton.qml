pragma ComponentBehavior: Bound
// The narrow header bar's "More" button: a menu with one entry per tool action, in order,
// each showing the action's menu text or else its label.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

ToolButton {
    id: button

    required property list<ToolAction> actions

    icon.source: Theme.icon("more")
    icon.color: Theme.onSurface
    ToolTip.visible: hovered || visualFocus
    ToolTip.delay: 600
    ToolTip.text: I18n.tr("More")
    Accessible.name: I18n.tr("More")
    Accessible.role: Accessible.ButtonMenu
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    onClicked: menu.open()

    Menu {
        id: menu

        objectName: "moreMenu"
        y: button.height
        Material.background: Theme.surface

        Repeater {
            model: button.actions

            MenuItem {
                required property ToolAction modelData

                implicitHeight: 48
                text: modelData.menuText !== "" ? modelData.menuText : modelData.text
                onTriggered: modelData.trigger()
            }
        }
    }
}
