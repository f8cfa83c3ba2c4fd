// The shown result table: the header row, then the rows that match the search (at most
// 200, served by the model), scrolling sideways when wider than the region; the count line
// under it when more rows match than are shown.
//
// A column is as wide as its widest heading or cell, up to 280. Widths only grow while the
// same table is shown, so a narrower search never makes the columns jump; another table
// starts again from its headings.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Control {
    id: table

    // The rows: a model with the roles cells and severity, and the properties columns,
    // count and countLine (Review.rows).
    required property var rowModel

    readonly property real cellPadding: 12
    readonly property real maxCellWidth: 280
    // Each column's width, padding included.
    property var columnWidths: []
    readonly property real tableWidth: columnWidths.reduce((sum, width) => sum + width, 0)

    // The widest text seen in each column so far, padding excluded.
    property var measured: []

    // Measures again from the headings and the rows there are: for another table or result.
    // Called later, so the rows of the new content exist by then.
    function remeasure(): void {
        const headings = rowModel.columns
        const widths = []
        for (let i = 0; i < headings.length; ++i)
            widths.push(textWidth(headerMetrics, I18n.tr(headings[i])))
        measured = widths
        for (let row = 0; row < rowRepeater.count; ++row) {
            const item = rowRepeater.itemAt(row)
            if (item) measureCells(item.cells)
        }
        applyWidths()
    }

    // Makes room for a row's cells; the widths change once, after all rows of this turn.
    function measureCells(cells: var): void {
        for (let i = 0; i < cells.length && i < measured.length; ++i)
            measured[i] = Math.max(measured[i], textWidth(cellMetrics, cells[i]))
        Qt.callLater(applyWidths)
    }

    function applyWidths(): void {
        const widths = measured.map(width => Math.ceil(Math.min(width, maxCellWidth)) + 2 * cellPadding)
        if (JSON.stringify(widths) !== JSON.stringify(columnWidths)) columnWidths = widths
    }

    // The width of the longest line of a text.
    function textWidth(metrics: FontMetrics, text: string): real {
        return text.split("\n").reduce((widest, line) => Math.max(widest, metrics.advanceWidth(line)), 0)
    }

    padding: 0
    implicitHeight: blocks.implicitHeight
    Component.onCompleted: Qt.callLater(remeasure)

    Connections {
        target: table.rowModel
        function onTableChanged() { Qt.callLater(table.remeasure) }
        function onModelReset() { Qt.callLater(table.remeasure) }
    }

    ResultStyle {
        id: style
    }

    FontMetrics {
        id: cellMetrics

        font: table.font
    }
    FontMetrics {
        id: headerMetrics

        font.family: table.font.family
        font.pixelSize: table.font.pixelSize
        font.weight: Font.Bold
    }

    Column {
        id: blocks

        width: table.width
        spacing: 8

        Flickable {
            id: sideways

            objectName: "tableScroller"
            width: table.width
            height: rows.height + (horizontalBar.visible ? horizontalBar.height + 4 : 0)
            contentWidth: Math.max(width, table.tableWidth)
            contentHeight: rows.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Keyboard users move the table sideways with the arrow keys.
            activeFocusOnTab: table.tableWidth > width
            Keys.onLeftPressed: horizontalBar.decrease()
            Keys.onRightPressed: horizontalBar.increase()

            ScrollBar.horizontal: ScrollBar {
                id: horizontalBar

                policy: table.tableWidth > sideways.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                visible: policy === ScrollBar.AlwaysOn
                stepSize: 0.1
            }

            Column {
                id: rows

                width: sideways.contentWidth
                Accessible.role: Accessible.Table
                Accessible.name: I18n.tr(table.rowModel.title)

                TableHeaderRow {
                    width: rows.width
                    columns: table.rowModel.columns
                    columnWidths: table.columnWidths
                    cellPadding: table.cellPadding
                }
                Repeater {
                    id: rowRepeater

                    objectName: "rowRepeater"
                    model: table.rowModel

                    ResultRow {
                        required property int severity

                        width: rows.width
                        severityName: style.severityName(severity)
                        tint: style.rowTint(severity)
                        columnWidths: table.columnWidths
                        cellPadding: table.cellPadding
                        onMeasure: cells => table.measureCells(cells)
                    }
                }
            }

            // The focus frame stays in place while the rows move sideways.
            Rectangle {
                parent: sideways
                anchors.fill: parent
                visible: sideways.activeFocus
                color: "transparent"
                border.color: Theme.primary
                border.width: 2
            }
        }
        CountLine {
            objectName: "rowCountLine"
            width: table.width
            text: table.rowModel.countLine
        }
    }
}
