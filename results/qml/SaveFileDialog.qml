// The program's own save-file dialog, used where the desktop offers none and Qt would show its
// own, which in Qt 6.4 saves only a file that is clicked: the folder's contents, a name box
// holding the suggested name, and "Save" and "Cancel". A typed name is taken in the shown
// folder, or as it stands when it is a whole path, and gets the default extension when it has
// none; a folder's name opens it. An existing file is replaced only once the user confirms.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Tallyvane

Dialog {
    id: dialog

    required property SaveRequest request
    // The folder shown, and where a typed name is taken.
    property url folder: request.startFolder

    // The user confirmed `fileUrl`; a replacement was confirmed too where needed.
    signal chosen(url fileUrl)

    objectName: "ownSaveDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(640, parent ? parent.width - 48 : 640)
    height: Math.min(520, parent ? parent.height - 48 : 520)
    modal: true
    focus: true
    title: I18n.tr(request.dialogTitle)
    closePolicy: Popup.CloseOnEscape

    // Saves under the typed name, opens the folder it names, or asks before replacing.
    function save() {
        if (nameBox.text.trim() === "")
            return
        const place = request.typedPlace(folder, nameBox.text)
        if (dialog.request.isFolder(place)) {
            folder = place
            nameBox.text = ""
            return
        }
        const file = request.typedFile(folder, nameBox.text)
        // A payroll being checked is never replaced: the save refuses it and says so.
        if (dialog.request.exists(file) && !request.isCheckedPayroll(file))
            replaceQuestion.ask(file, decodeURIComponent(file.toString().split("/").pop()))
        else
            finish(file)
    }
    function finish(file: url) {
        close()
        chosen(file)
    }

    onOpened: {
        nameBox.forceActiveFocus()
        // The name without its extension is selected, ready to be typed over.
        const dot = nameBox.text.lastIndexOf(".")
        nameBox.select(0, dot > 0 ? dot : nameBox.text.length)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            ToolButton {
                objectName: "upButton"
                icon.source: Theme.icon("back")
                icon.color: Theme.onSurface
                enabled: dialog.request.parentFolder(dialog.folder) !== dialog.folder
                ToolTip.visible: hovered
                ToolTip.text: I18n.tr("Up one folder")
                Accessible.name: ToolTip.text
                onClicked: dialog.folder = dialog.request.parentFolder(dialog.folder)
            }
            Label {
                objectName: "folderPath"
                Layout.fillWidth: true
                text: dialog.request.shownPath(dialog.folder)
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignLeft
                color: Theme.onSurfaceVariant
            }
        }

        ListView {
            id: entries

            objectName: "folderEntries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: -1
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: dialog.request.shownPath(dialog.folder)
            model: FolderListModel {
                folder: dialog.folder
                showDirsFirst: true
                showDotAndDotDot: false
                sortCaseSensitive: false
            }
            delegate: ItemDelegate {
                id: entry

                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                required property int index

                width: ListView.view.width
                height: 40
                text: fileIsDir ? fileName + "/" : fileName
                highlighted: ListView.isCurrentItem
                // A folder opens; a file's name goes to the name box, and a second click saves.
                onClicked: {
                    entries.currentIndex = index
                    if (fileIsDir) {
                        dialog.folder = fileUrl
                    } else {
                        nameBox.text = fileName
                    }
                }
                onDoubleClicked: if (!fileIsDir) dialog.save()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Label {
                text: I18n.tr("File name")
                color: Theme.onSurface
            }
            TextField {
                id: nameBox

                objectName: "fileNameBox"
                Layout.fillWidth: true
                text: dialog.request.suggestedFileName
                selectByMouse: true
                Accessible.name: I18n.tr("File name")
                onAccepted: dialog.save()
            }
        }

        DialogButtonBox {
            id: buttons

            Layout.fillWidth: true
            padding: 0
            standardButtons: DialogButtonBox.Save | DialogButtonBox.Cancel  // qmllint disable
            // Kept inside the content: a box in the footer would close the dialog on "Save"
            // before a folder or a replacement is dealt with.
            onAccepted: dialog.save()
            onRejected: dialog.reject()
            Component.onCompleted: standardButton(DialogButtonBox.Save).objectName = "saveButton"  // qmllint disable
        }
    }

    ReplaceQuestion {
        id: replaceQuestion

        onConfirmed: (file) => dialog.finish(file)
    }
}
