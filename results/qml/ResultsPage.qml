// A result as one vertically scrolling list: the overview (metric cards, summary, save
// buttons), the findings (heading and chips, the cards, their count line) and the shown
// table (heading, search box and header row, the rows, the sideways bar and count line).
//
// Only the entries in sight are built, so a result of hundreds of cards and rows is on
// screen at once. The shortcuts live here, not on the controls they press, because those
// controls exist only while their entry is in sight.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Tallyvane

ListView {
    id: page

    readonly property real margin: 16
    readonly property real entryWidth: width - 2 * margin
    readonly property bool hasFindings: Results.severityChips.count > 0
    readonly property bool hasTable: Results.shownTableIndex >= 0
    // The line under the finding cards, { key, values }; its key is empty when all are shown.
    readonly property var findingCountLine: Results.findings.countLine
    // A new result has arrived and its entries are not built yet (see showTopSoon).
    readonly property bool settling: showTopSoon.running

    signal reportRequested()
    signal csvRequested()

    // Brings the search box into view and gives it the keyboard focus.
    function focusSearch(): void {
        const entry = entryOfKind("tableHead")
        if (entry) entry.focusSearch()  // qmllint disable
    }

    // The built entry of `kind`, brought into view first; null when the page has none.
    function entryOfKind(kind: string): Item {
        const at = entries.indexOfKind(kind)
        if (at < 0) return null
        positionViewAtIndex(at, ListView.Contain)
        return itemAtIndex(at)
    }

    // Tab and Shift+Tab move from group to group of the page, also to groups out of sight
    // and not built (see PageFocus). The controls of the page call it on Tab and Shift+Tab;
    // false leaves the key to the focus chain.
    function stepFocus(forward: bool): bool { return pageFocus.step(forward) }

    // Answers a key pressed on a finding card or a table row (see PageFocus.entryKey).
    function entryKey(event: KeyEvent, kind: string, at: int, height: real): bool {
        return pageFocus.entryKey(event, kind, at, height)
    }

    // Scrolls what has the keyboard focus into view, with a margin around it where the page
    // has room.
    function reveal(item: Item): void {
        if (pageFocus.entryIndexOf(item) < 0) return
        const top = item.mapToItem(contentItem, 0, 0).y
        const bottom = top + item.height
        const lowest = Math.max(originY - topMargin, originY + contentHeight + bottomMargin - height)
        if (top - margin < contentY) contentY = Math.max(originY - topMargin, top - margin)
        else if (bottom + margin > contentY + height) contentY = Math.min(lowest, bottom - height + margin)
    }

    objectName: "resultsPage"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    topMargin: margin
    bottomMargin: margin
    reuseItems: true
    // Nothing is built beyond the edges: entries held in reserve there are built in the same
    // turn as those in sight, which doubles the work of showing a new result.
    cacheBuffer: 0
    Accessible.role: Accessible.List
    Accessible.name: I18n.tr("Results")
    ScrollBar.vertical: ScrollBar {}

    // A new result is read from its top, the margin above it included (which
    // positionViewAtBeginning leaves out).
    function showTop(): void {
        pageFocus.forget()
        const overview = itemAtIndex(entries.indexOfKind("overview"))
        if (overview) overview.settle()  // qmllint disable
        positionViewAtBeginning()
        contentY = originY - topMargin
    }

    // The entries of a new result are built in a turn of their own, once the models have
    // taken the result in, so that neither step holds the interface for long.
    Timer {
        id: showTopSoon

        interval: 0
        onTriggered: page.showTop()
    }
    Connections {
        target: Results
        function onResultChanged() { showTopSoon.restart() }
    }
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.activeFocusItem
            if (item && page.visible) page.reveal(item)
            pageFocus.focusMoved(item)
        }
    }

    Shortcut {
        sequence: "Ctrl+P"
        enabled: page.visible
        onActivated: page.reportRequested()
    }
    Shortcut {
        sequence: "Ctrl+E"
        enabled: page.visible && page.hasTable
        onActivated: page.csvRequested()
    }
    Shortcut {
        sequence: "Ctrl+F"
        enabled: page.visible && page.hasTable
        onActivated: page.focusSearch()
    }

    // A horizontal wheel or swipe over the table moves the table sideways.
    WheelHandler {
        orientation: Qt.Horizontal
        target: null
        enabled: columns.tableWidth > page.entryWidth
        onWheel: event => {
            // The table is the page's last block: everything from its heading on.
            const at = page.indexAt(point.position.x + page.contentX, point.position.y + page.contentY)
            const tableStart = entries.indexOfKind("tableHead")
            if (tableStart >= 0 && at >= tableStart) columns.scrollBy(-event.angleDelta.x / 2)
        }
    }

    // While the rows fill the page, the header row stays at its top and the sideways bar at its
    // foot, so that every column can be reached and named wherever the page is scrolled.
    property bool headerPinned: false
    property bool barPinned: false

    function placePinned(): void {
        const headAt = entries.indexOfKind("tableHead")
        const endAt = entries.indexOfKind("tableEnd")
        if (!hasTable || headAt < 0 || endAt < 0) {
            headerPinned = barPinned = false
            return
        }
        const topAt = indexAt(margin + 1, contentY + 1)
        const bottomAt = indexAt(margin + 1, contentY + height - 1)
        // Some row, or the header row, is in sight.
        const tableInSight = topAt >= 0 && topAt < endAt && (bottomAt < 0 || bottomAt >= headAt)
        const head = itemAtIndex(headAt)
        const headerAbove = head ? head.y + head.height - pinnedHeader.implicitHeight < contentY : topAt > headAt
        headerPinned = tableInSight && headerAbove
        const end = itemAtIndex(endAt)
        const endBarInSight = end !== null && end.y + pinnedBar.height + 4 <= contentY + height
        barPinned = tableInSight && columns.maxOffset > 0 && !endBarInSight && bottomAt !== headAt
    }
    onContentYChanged: Qt.callLater(placePinned)  // qmllint disable
    onHeightChanged: Qt.callLater(placePinned)  // qmllint disable
    onContentHeightChanged: Qt.callLater(placePinned)  // qmllint disable
    onCountChanged: Qt.callLater(placePinned)  // qmllint disable
    Connections {
        target: columns
        function onMaxOffsetChanged() { Qt.callLater(page.placePinned) }  // qmllint disable
    }

    TableHeaderRow {
        id: pinnedHeader

        objectName: "pinnedHeaderRow"
        // Over the list, not in it.
        parent: page
        z: 2
        x: page.margin
        width: page.entryWidth
        visible: page.headerPinned
        headings: Results.rows.columns
        columns: columns
    }
    Rectangle {
        parent: page
        z: 2
        x: page.margin
        width: page.entryWidth
        y: page.height - height
        height: pinnedBar.height + 4
        visible: page.barPinned
        color: Theme.background

        SidewaysBar {
            id: pinnedBar

            objectName: "pinnedSidewaysBar"
            anchors.bottom: parent.bottom
            width: parent.width
            columns: columns
        }
    }

    // A list has no font of its own: this label has the one the window passes on.
    Label {
        id: fontSource

        visible: false
    }
    ResultStyle {
        id: style
    }
    PageFocus {
        id: pageFocus

        page: page
        entries: entries
    }
    TableColumns {
        id: columns

        rowModel: Results.rows
        viewWidth: page.entryWidth
        font: fontSource.font
    }

    model: PageListModel {
        id: entries

        PagePart { kind: "overview" }
        PagePart { kind: "findingsHead"; shown: page.hasFindings }
        PagePart { kind: "finding"; source: Results.findings; shown: page.hasFindings }
        PagePart { kind: "findingCount"; shown: page.hasFindings && page.findingCountLine.key !== "" }
        PagePart { kind: "tableHead"; shown: page.hasTable }
        PagePart { kind: "row"; source: Results.rows; shown: page.hasTable }
        PagePart { kind: "tableEnd"; shown: page.hasTable }
    }

    // An entry put aside for reuse stays in the tree: hidden, a screen reader does not hear it
    // and the focus chain passes it by.
    delegate: DelegateChooser {
        role: "kind"

        DelegateChoice {
            roleValue: "overview"

            ResultsOverview {
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
                onReportRequested: page.reportRequested()
                onCsvRequested: page.csvRequested()
            }
        }
        DelegateChoice {
            roleValue: "findingsHead"

            FindingsHead {
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
            }
        }
        DelegateChoice {
            roleValue: "finding"

            FindingEntry {
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
                count: Results.findings.count
                style: style
            }
        }
        DelegateChoice {
            roleValue: "findingCount"

            CountLine {
                objectName: "findingCountLine"
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
                topPadding: 6
                line: Results.findings.countLine
            }
        }
        DelegateChoice {
            roleValue: "tableHead"

            TableHead {
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
                columns: columns
            }
        }
        DelegateChoice {
            roleValue: "row"

            ResultRow {
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
                count: Results.rows.count
                columns: columns
                style: style
            }
        }
        DelegateChoice {
            roleValue: "tableEnd"

            TableEnd {
                x: page.margin
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: page.entryWidth
                columns: columns
            }
        }
    }
}
