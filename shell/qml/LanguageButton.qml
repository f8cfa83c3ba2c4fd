// The header bar's Language button: opens the menu of the languages (LanguageMenu), built
// afresh at each opening.
import QtQuick
import QtQuick.Controls
import Tallyvane

ToolButton {
    id: button

    objectName: "languageButton"
    // The tooltip, also the name a screen reader reads.
    readonly property string tip: I18n.tr("Language")

    visible: Localisation.ready
    icon.source: Theme.icon("language")
    icon.color: Theme.onSurface
    ToolTip.visible: hovered || visualFocus
    ToolTip.delay: 600
    ToolTip.text: tip
    Accessible.name: tip
    Accessible.role: Accessible.ButtonMenu
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    // The menu is made at each opening, so that the start does not wait for it.
    onClicked: (menuType.createObject(button) as LanguageMenu).open()

    Component {
        id: menuType
        LanguageMenu {}
    }
}
