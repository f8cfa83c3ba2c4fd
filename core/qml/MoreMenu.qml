// The "More" button's menu: one entry per tool action, in order, each showing the action's
// menu text or else its label. It hangs below the item it is made for and goes away once
// closed.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

Menu {
    id: menu

    required property list<ToolAction> actions

    objectName: "moreMenu"
    y: parent ? parent.height : 0
    Material.background: Theme.surface
    onClosed: destroy()

    Repeater {
        model: menu.actions

        MenuItem {
            required property ToolAction modelData

            implicitHeight: 48
            text: modelData.menuText !== "" ? modelData.menuText : modelData.text
            onTriggered: modelData.trigger()
        }
    }
}
