// Under the table's rows: the bar that moves the table sideways when it is wider than the
// page, and the count line when more rows match than are shown.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Column {
    id: end

    required property TableColumns columns

    spacing: 8
    topPadding: 4

    ScrollBar {
        objectName: "tableSidewaysBar"
        width: end.width
        visible: end.columns.maxOffset > 0
        orientation: Qt.Horizontal
        policy: ScrollBar.AlwaysOn
        size: end.columns.tableWidth > 0 ? end.columns.viewWidth / end.columns.tableWidth : 1
        // Mirrored, the table starts at the right, and so does the handle.
        position: end.columns.tableWidth > 0 ? handleStart(end.columns.offset) / end.columns.tableWidth : 0
        stepSize: 0.1
        onPositionChanged: if (pressed) end.columns.offset = handleStart(position * end.columns.tableWidth)

        // Where the handle starts for an offset of the table, and the other way round.
        function handleStart(distance: real): real {
            return LayoutMirroring.enabled ? end.columns.maxOffset - distance : distance
        }
    }
    CountLine {
        objectName: "rowCountLine"
        width: end.width
        text: Results.rows.countLine
    }
}
