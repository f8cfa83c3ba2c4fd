// The results region: the empty state until there is a result, then the result as one
// vertically scrolling list (ResultsPage).
//
// It keeps no state of its own: everything shown comes from Results, and every action is a
// call of Results or a save.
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
        // Read at the first save, so that the start does not wait for the dialogs' module.
        if (!saveDialog) saveDialog = Qt.createComponent("SaveDialog.qml")
        const dialog = saveDialog.createObject(view.Window.window, { request: request, askedBy: view })
        dialog.start()  // qmllint disable
    }

    function saveReport(): void { save(Results.prepareReportSave()) }
    function saveCsv(): void { save(Results.prepareCsvSave()) }

    property Component saveDialog: null

    objectName: "resultsView"

    EmptyState {
        anchors.fill: parent
        visible: !Results.hasResult
        iconName: Results.toolIcon
    }

    // The page's type is read in the background once the first frame is up, and the page is
    // built when it is read; a result that comes first has it read and built at once.
    property Component pageType: null
    property Item page: null

    function readPageType(now: bool): void {
        if (pageType && (pageType.status === Component.Ready || !now)) return
        pageType = Qt.createComponent("ResultsPage.qml", now ? Component.PreferSynchronous : Component.Asynchronous)
        buildPage()
    }
    function buildPage(): void {
        if (page || !pageType || pageType.status !== Component.Ready) return
        page = pageType.createObject(view, {
            width: Qt.binding(() => view.width),
            height: Qt.binding(() => view.height),
            visible: Qt.binding(() => Results.hasResult)
        })
        page.reportRequested.connect(view.saveReport)
        page.csvRequested.connect(view.saveCsv)
    }

    Component.onCompleted: {
        if (Results.hasResult || FirstFrame.drawn)
            readPageType(Results.hasResult)
    }
    Connections {
        target: FirstFrame

        function onDrawnChanged() { view.readPageType(false) }
    }
    Connections {
        target: view.pageType

        function onStatusChanged() { view.buildPage() }
    }
    Connections {
        target: Results

        function onHasResultChanged() {
            if (Results.hasResult)
                view.readPageType(true)
        }
    }
}
