// One row of the result table: its cells as the screen shows them (Results.rows), each at most
// two lines high and cut with an ellipsis, on a tint of the row's severity; moved sideways with
// the whole table.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: row

    required property var cells
    required property int severity
    // The table's column widths and sideways offset, and the page's severity colours.
    required property TableColumns columns
    required property ResultStyle style

    implicitHeight: cellRow.implicitHeight + 1
    color: style.rowTint(severity)
    clip: true

    Accessible.role: Accessible.Row
    Accessible.name: cells.join(", ")
    Accessible.description: style.shownSeverityName(severity)

    SideRow {
        id: cellRow

        columns: row.columns

        Repeater {
            model: row.cells

            Label {
                required property string modelData
                required property int index

                width: row.columns.widths[index] ?? 0
                leftPadding: row.columns.cellPadding
                rightPadding: row.columns.cellPadding
                topPadding: 8
                bottomPadding: 8
                text: modelData
                textFormat: Text.PlainText
                // Set, so that it is mirrored: a Latin name starts at the reading side too.
                horizontalAlignment: Text.AlignLeft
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
