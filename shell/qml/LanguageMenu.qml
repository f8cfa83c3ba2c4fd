// The Language button's menu: the 17 languages by their native names, with a check mark on
// the one in use. Choosing one, also the one in use, loads and saves it. It hangs below the
// item it is made for and goes away once closed.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

Menu {
    objectName: "languageMenu"
    y: parent ? parent.height : 0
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
