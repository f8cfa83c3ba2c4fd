// The Application root: themes, font, locale and direction for everything inside, the
// navigation whose home is the main screen, and the message bar. The navigation is built
// again whenever the interface language changes; the Review controller lives outside it, so
// loaded files, options and results stay.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

Page {
    id: root

    objectName: "applicationRoot"
    // The application's title, which the window shows; `mirrored` tells the direction.
    title: "Tallyvane – Orlenwick"
    readonly property string language: Localisation.currentLanguage
    // The navigation of the frame built last; replaced on each change of language.
    readonly property Item frame: frameLoader.item as Item

    LayoutMirroring.enabled: Localisation.rightToLeft
    LayoutMirroring.childrenInherit: true
    locale: Qt.locale(Localisation.currentLanguage)  // qmllint disable
    font.family: Theme.fontFamily
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.foreground: Theme.onSurface
    background: Rectangle { color: Theme.background }

    Loader {
        id: frameLoader

        anchors.fill: parent
        // Built once the window has its width, so that the first screen is laid out once, in
        // the layout of that width, not first for a width of 0.
        active: root.width > 0
        sourceComponent: StackView {
            objectName: "navigation"
            initialItem: MainScreen {}
        }

        Connections {
            target: Localisation
            function onCurrentLanguageChanged() {
                frameLoader.active = false
                frameLoader.active = Qt.binding(() => root.width > 0)
            }
        }
    }

    MessageBar {
        objectName: "messageBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }

    // The message bar shows what either face of the controller announces.
    Connections {
        target: Review
        function onTransientMessage(text: string) {
            TransientMessages.show(text)
        }
    }
    Connections {
        target: Results
        function onTransientMessage(text: string) {
            TransientMessages.show(text)
        }
    }
}
