// The save-file dialog of one save: it opens with the request's settings and the suggested
// file name, asks before replacing a file, and hands the chosen file to the request, which
// writes it and reports the outcome. Cancelling drops the request. The dialog destroys
// itself when it closes.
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

    objectName: "saveDialog"
    fileMode: FileDialog.SaveFile
    title: request.dialogTitle
    nameFilters: request.nameFilters
    defaultSuffix: request.defaultSuffix
    // The suggested name as a file without a folder: the dialogs fill in its name and leave
    // the folder to the system.
    selectedFile: "file:" + request.suggestedFileName
    onAccepted: {
        request.write(selectedFile, askedBy)
        destroy()
    }
    onRejected: destroy()
}
