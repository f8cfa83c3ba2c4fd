// The results region: the empty state until there is a result, then one vertically
// scrolling list of the metric cards, the summary, the save buttons, the findings with
// their severity chips and the result table with its search box.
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

    ScrollView {
        id: scroller

        objectName: "resultsScroller"
        anchors.fill: parent
        visible: Review.hasResult
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Flickable {
            id: flickable

            contentHeight: blocks.implicitHeight + 2 * 16
            // The list scrolls under the region's edges, never over the header bar above it.
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // Whatever takes the keyboard focus in the list is scrolled into view.
            function reveal(item: Item): void {
                let inside = false
                for (let ancestor = item; ancestor && !inside; ancestor = ancestor.parent)
                    inside = ancestor === blocks
                if (!inside) return
                const top = item.mapToItem(flickable.contentItem, 0, 0).y
                const bottom = top + item.height
                if (top < contentY) contentY = Math.max(0, top - 16)
                else if (bottom > contentY + height) contentY = Math.min(contentHeight - height, bottom - height + 16)
            }

            Connections {
                target: view.Window.window
                function onActiveFocusItemChanged() {
                    const item = view.Window.activeFocusItem
                    if (item && scroller.visible) flickable.reveal(item)
                }
            }

            ResultsContent {
                id: blocks

                x: 16
                y: 16
                width: flickable.width - 2 * 16
                onReportRequested: view.saveReport()
                onCsvRequested: view.saveCsv()
            }
        }
    }
}
