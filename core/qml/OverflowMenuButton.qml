pragma ComponentBehavior: Bound
// The narrow header bar's "More" button: opens the menu of the tool actions (MoreMenu), built
// afresh at each opening.
import QtQuick
import QtQuick.Controls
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
    // The menu is made at each opening, so that the start does not wait for it.
    onClicked: (menuType.createObject(button, { actions: button.actions }) as MoreMenu).open()

    Component {
        id: menuType
        MoreMenu {}
    }
}
