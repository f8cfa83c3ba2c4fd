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
        position: end.columns.tableWidth > 0 ? end.columns.offset / end.columns.tableWidth : 0
        stepSize: 0.1
        onPositionChanged: if (pressed) end.columns.offset = position * end.columns.tableWidth
    }
    CountLine {
        objectName: "rowCountLine"
        width: end.width
        text: Review.rows.countLine
    }
}
