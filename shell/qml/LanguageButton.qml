// The header bar's Language button: a menu of the 17 languages by their native names, built
// afresh at each opening, with a check mark on the one in use. Choosing one, also the one in
// use, loads and saves it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    onClicked: menuComponent.createObject(button).open()

    Component {
        id: menuComponent

        Menu {
            id: menu

            objectName: "languageMenu"
            y: button.height
            Material.background: Theme.surface
            onClosed: destroy()

            Repeater {
                model: Localisation.languages

                MenuItem {
                    required property string code
                    required property string nativeName
                    required property bool current

                    text: nativeName
                    checkable: true
                    checked: current
                    onTriggered: Localisation.setLanguage(code)
                }
            }
        }
    }
}
