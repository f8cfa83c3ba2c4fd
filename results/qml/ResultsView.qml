// The results region: the empty state until there is a result, then the result as one
// vertically scrolling list (ResultsPage).
//
// It keeps no state of its own: everything shown comes from Review, and every action is a
// call of Review or a save.
pragma ComponentBehavior: Bound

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
        const dialog = saveDialog.createObject(view.Window.window, { request: request, askedBy: view })
        dialog.open()
    }

    function saveReport(): void { save(Review.prepareReportSave()) }
    function saveCsv(): void { save(Review.prepareCsvSave()) }

    objectName: "resultsView"

    Component {
        id: saveDialog

        SaveDialog {}
    }

    EmptyState {
        anchors.fill: parent
        visible: !Review.hasResult
        iconName: Review.tool.icon
    }

    ResultsPage {
        anchors.fill: parent
        visible: Review.hasResult
        onReportRequested: view.saveReport()
        onCsvRequested: view.saveCsv()
    }
}
