// Asks before a save replaces an existing file: "Replace" goes on, "Cancel" goes back.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Dialog {
    id: question

    // The file that would be replaced, and its name as shown.
    property url file
    property string fileName

    // The user agreed to replace `file`.
    signal confirmed(url file)

    function ask(target: url, name: string) {
        file = target
        fileName = name
        open()
    }

    objectName: "replaceQuestion"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, parent ? parent.width - 48 : 480)
    modal: true
    title: I18n.tr("Replace the file?")
    closePolicy: Popup.CloseOnEscape

    Label {
        objectName: "replaceText"
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        text: I18n.tr("A file named \"{name}\" already exists in this folder. Replacing it overwrites its content.",
                      { name: question.fileName })
        color: Theme.onSurface
    }

    footer: DialogButtonBox {
        standardButtons: DialogButtonBox.Cancel  // qmllint disable

        Button {
            objectName: "replaceButton"
            text: I18n.tr("Replace")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole  // qmllint disable
        }
    }

    // Enter right away keeps the file: the focus starts on "Cancel".
    onOpened: footer.standardButton(DialogButtonBox.Cancel).forceActiveFocus()  // qmllint disable
    onAccepted: confirmed(file)
}
