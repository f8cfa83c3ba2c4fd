// One row of the result table: its cells as they stand, each at most two lines high and cut
// with an ellipsis, on a tint of the row's severity.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: row

    // The row's cells, its severity's name ("High"; empty for none) and its tint.
    required property var cells
    property string severityName
    property color tint: "transparent"
    // Each column's width and the cells' inner margin at each side.
    required property var columnWidths
    required property real cellPadding

    // Asks the table to make room for these cells.
    signal measure(var cells)

    implicitHeight: cellRow.implicitHeight + 1
    color: tint
    Component.onCompleted: measure(cells)
    onCellsChanged: measure(cells)

    Accessible.role: Accessible.Row
    Accessible.name: cells.join(", ")
    Accessible.description: severityName

    Row {
        id: cellRow

        Repeater {
            model: row.cells

            Label {
                required property string modelData
                required property int index

                width: row.columnWidths[index] ?? 0
                leftPadding: row.cellPadding
                rightPadding: row.cellPadding
                topPadding: 8
                bottomPadding: 8
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.onSurface
                Accessible.ignored: true
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.outlineVariant
    }
}
