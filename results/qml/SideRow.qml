// The cells of a table row laid out in a line as wide as the table, placed where the table
// is moved sideways: its start at the row's start, or at the right end when mirrored.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Row {
    id: line

    required property TableColumns columns

    x: LayoutMirroring.enabled ? (parent ? parent.width : 0) - columns.tableWidth + columns.offset : -columns.offset
}
