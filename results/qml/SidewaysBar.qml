// The bar that moves the table sideways when it is wider than the page: under the table's
// rows, and pinned to the foot of the page while the rows fill it.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

ScrollBar {
    id: bar

    required property TableColumns columns

    visible: columns.maxOffset > 0
    orientation: Qt.Horizontal
    policy: ScrollBar.AlwaysOn
    size: columns.tableWidth > 0 ? columns.viewWidth / columns.tableWidth : 1
    // Mirrored, the table starts at the right, and so does the handle.
    position: columns.tableWidth > 0 ? handleStart(columns.offset) / columns.tableWidth : 0
    stepSize: 0.1
    onPositionChanged: if (pressed) columns.offset = handleStart(position * columns.tableWidth)

    // Where the handle starts for an offset of the table, and the other way round.
    function handleStart(distance: real): real {
        return LayoutMirroring.enabled ? columns.maxOffset - distance : distance
    }
}
