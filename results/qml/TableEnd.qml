// Under the table's rows: the bar that moves the table sideways when it is wider than the
// page, and the count line when more rows match than are shown.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Column {
    id: end

    required property TableColumns columns

    spacing: 8
    topPadding: 4

    SidewaysBar {
        objectName: "tableSidewaysBar"
        width: end.width
        columns: end.columns
    }
    CountLine {
        objectName: "rowCountLine"
        width: end.width
        line: Results.rows.countLine
    }
}
