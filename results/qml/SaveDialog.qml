// The save-file dialog of one save: it opens with the request's settings and the suggested
// file name, asks before replacing a file, and hands the chosen file to the request, which
// writes it and reports the outcome. Cancelling drops the request. The dialog destroys
// itself when it closes.
//
// The desktop's own dialog is used where the platform theme offers one (GTK, the desktop
// portal); where Qt would draw its own inside the window instead, the program's own
// (SaveFileDialog) takes its place, since Qt 6.4's saves only a file that is clicked.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Tallyvane

FileDialog {
    id: dialog

    // What to save: made by Results.prepareReportSave() or Results.prepareCsvSave() when the
    // button was pressed.
    required property SaveRequest request
    // The view that asked: the confirmation shows only while it is still there.
    required property Item askedBy
    // The program's own dialog, where it took over.
    property QtObject ownDialog: null
    property bool handingOver: false

    // Opens the desktop's dialog, or the program's own where the desktop has none.
    function start() {
        open()
        if (!request.usesQtOwnDialog(dialog))
            return
        ownDialog = ownDialogType.createObject(dialog.parentWindow.contentItem, { request: dialog.request })  // qmllint disable
        ownDialog.chosen.connect(dialog.write)
        ownDialog.rejected.connect(dialog.destroy)
        // Closed before a frame shows it; only the program's own appears.
        handingOver = true
        close()
        handingOver = false
        ownDialog.open()
    }
    function write(file: url) {
        request.write(file, askedBy)
        destroy()
    }

    objectName: "saveDialog"
    fileMode: FileDialog.SaveFile
    title: I18n.tr(request.dialogTitle)
    // The request's one file-type entry.
    nameFilters: [I18n.tr(request.nameFilters[0])]
    defaultSuffix: request.defaultSuffix
    // The suggested name as a file without a folder: the dialogs fill in its name and leave
    // the folder to the system.
    selectedFile: "file:" + request.suggestedFileName
    // The question before replacing a file is the program's own, asked once the name has its
    // extension: a desktop's dialog asks about the name as typed, and Qt adds the extension
    // after it, so "changes" would replace "changes.csv" unasked.
    options: FileDialog.DontConfirmOverwrite  // qmllint disable
    onAccepted: {
        const file = request.withDefaultExtension(selectedFile)
        if (request.exists(file) && !request.isCheckedPayroll(file))
            replaceQuestion.createObject(dialog.parentWindow.contentItem, {}).ask(file, decodeURIComponent(file.toString().split("/").pop()))  // qmllint disable
        else
            write(file)
    }
    onRejected: if (!handingOver) destroy()

    property Component ownDialogType: Component {
        SaveFileDialog {}
    }
    property Component replaceQuestion: Component {
        ReplaceQuestion {
            onConfirmed: (file) => dialog.write(file)
            onRejected: dialog.destroy()
            onClosed: destroy()
        }
    }
    Component.onDestruction: if (ownDialog) ownDialog.destroy()
}
