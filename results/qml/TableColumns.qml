// The shown table's columns: each column's width and how far the table is moved sideways,
// shared by its header row and every row, which the page builds one by one.
//
// A column is as wide as its widest heading or cell among the rows that match, up to 280.
// Widths only grow while the same table is shown, so a narrower search never makes the
// columns jump; another table starts again from its headings.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

QtObject {
    id: columns

    // The rows: Results.rows, with its columns and the cells of each row.
    required property var rowModel
    // The width the table is shown in, and the cells' font.
    required property real viewWidth
    required property font font

    readonly property real cellPadding: 12
    readonly property real maxCellWidth: 280
    // Each column's width, padding included, and their sum.
    property var widths: []
    readonly property real tableWidth: widths.reduce((sum, width) => sum + width, 0)
    // How far the table is moved sideways: 0 shows its start.
    property real offset: 0
    readonly property real maxOffset: Math.max(0, tableWidth - viewWidth)

    // The widest text seen in each column so far, padding excluded.
    property var measured: []

    // Moves the table sideways by `distance`, within its bounds.
    function scrollBy(distance: real): void {
        offset = Math.max(0, Math.min(maxOffset, offset + distance))
    }

    // Measures again from the headings and every matching row: for another table or result.
    function remeasure(): void {
        const headings = rowModel.columns
        const widths = []
        for (let i = 0; i < headings.length; ++i)
            widths.push(textWidth(headerMetrics, I18n.tr(headings[i])))
        measured = widths
        offset = 0
        measureRows(0, rowModel.count - 1)
    }

    // Makes room for the cells of the rows from `first` to `last`.
    function measureRows(first: int, last: int): void {
        const cells = rowModel.widestCells(font, first, last)
        for (let i = 0; i < cells.length && i < measured.length; ++i)
            measured[i] = Math.max(measured[i], cells[i])
        const next = measured.map(width => Math.ceil(Math.min(width, maxCellWidth)) + 2 * cellPadding)
        if (JSON.stringify(next) !== JSON.stringify(widths)) widths = next
    }

    // The width of the longest line of a text.
    function textWidth(metrics: FontMetrics, text: string): real {
        return text.split("\n").reduce((widest, line) => Math.max(widest, metrics.advanceWidth(line)), 0)
    }

    onMaxOffsetChanged: offset = Math.min(offset, maxOffset)
    Component.onCompleted: remeasure()

    readonly property FontMetrics headerMetrics: FontMetrics {
        font.family: columns.font.family
        font.pixelSize: columns.font.pixelSize
        font.weight: Font.Bold
    }
    readonly property Connections follow: Connections {
        target: columns.rowModel
        // Another table or result; its rows are in the model by then.
        function onTableChanged() { columns.remeasure() }
        function onRowsInserted(parent: var, first: int, last: int) { columns.measureRows(first, last) }
    }
}
