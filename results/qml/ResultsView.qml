// The results region: the empty state until there is a result, then the result as one
// vertically scrolling list (ResultsPage).
//
// It keeps no state of its own: everything shown comes from Results, and every action is a
// call of Results or a save.
import QtQuick
import QtQuick.Controls
import Tallyvane

Item {
    id: view

    // Makes the request's save dialog and opens it; the request holds the content as it is
    // now, whatever happens to the result while the dialog is open. The dialog belongs to the
    // window, so the save goes on when this view goes away meanwhile (a narrower window).
    function save(request: SaveRequest): void {
        if (!request) return
        const dialog = saveDialogType.createObject(view.Window.window, { request: request, askedBy: view }) as SaveDialog
        dialog.start()
    }

    function saveReport(): void { save(Results.prepareReportSave()) }
    function saveCsv(): void { save(Results.prepareCsvSave()) }

    Component {
        id: saveDialogType
        SaveDialog {}
    }

    objectName: "resultsView"

    EmptyState {
        anchors.fill: parent
        visible: !Results.hasResult
        iconName: Results.toolIcon
    }

    // The page is built in the background once the first frame is up; a result that comes
    // first has it built at once.
    readonly property Item page: pageLoader.item as Item

    Loader {
        id: pageLoader
        anchors.fill: parent
        visible: Results.hasResult
        active: FirstFrame.drawn || Results.hasResult
        // Turned off while the page is being built, the building ends at once.
        asynchronous: !Results.hasResult
        // Not bound to this file's context (no ComponentBehavior pragma): the Loader of Qt 6.4
        // makes its item in a context of its own.
        sourceComponent: Component {
            ResultsPage {
                onReportRequested: view.saveReport()  // qmllint disable unqualified
                onCsvRequested: view.saveCsv()  // qmllint disable unqualified
            }
        }
    }
}
