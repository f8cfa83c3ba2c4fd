pragma ComponentBehavior: Bound
// The file dialog of the pick action: one payroll table for one slot, admitting CSV, TSV,
// plain text and XLSX files.
import QtQuick
import QtQuick.Dialogs
import Tallyvane

FileDialog {
    id: dialog

    objectName: "pickDialog"

    // The slot the chosen file goes to.
    property string slotId

    // The user chose `fileUrl` for `slotId`.
    signal picked(string slotId, url fileUrl)

    fileMode: FileDialog.OpenFile
    // Without the direction isolates that a right-to-left language puts around the patterns: Qt
    // reads the patterns between the parentheses only when they hold nothing else.
    nameFilters: [I18n.tr("Tables ({patterns})", { patterns: "*.csv *.tsv *.txt *.xlsx" }).replace(/[\u2066-\u2069]/g, "")]
    onAccepted: picked(slotId, selectedFile)

    // Opens the dialog for a slot, titled with the payroll it picks for ("Previous payroll").
    function pickFor(slot: string, payroll: string) {
        slotId = slot
        title = payroll
        open()
    }
}
