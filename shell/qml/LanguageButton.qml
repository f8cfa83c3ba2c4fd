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
    readonly property string tip: FrameLanguage.tr("Language")

    visible: FrameLanguage.ready
    icon.source: Theme.icon("language")
    icon.color: Theme.onSurface
    ToolTip.visible: hovered
    ToolTip.text: tip
    Accessible.name: tip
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
                model: FrameLanguage.languages

                MenuItem {
                    required property var modelData

                    text: modelData.nativeName
                    checkable: true
                    checked: modelData.code === FrameLanguage.code
                    onTriggered: FrameLanguage.choose(modelData.code)
                }
            }
        }
    }
}
