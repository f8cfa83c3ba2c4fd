// The result table's header row: the column headings, translated, in bold.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: header

    // The column headings as the result holds them, and each column's width.
    required property var columns
    required property var columnWidths
    // The cells' inner margin at each side.
    required property real cellPadding

    implicitHeight: cellRow.implicitHeight
    color: Theme.surfaceVariant
    Accessible.role: Accessible.Row

    Row {
        id: cellRow

        Repeater {
            model: header.columns

            Label {
                required property string modelData
                required property int index

                width: header.columnWidths[index] ?? 0
                leftPadding: header.cellPadding
                rightPadding: header.cellPadding
                topPadding: 10
                bottomPadding: 10
                text: I18n.tr(modelData)
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                color: Theme.onSurface
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: text
            }
        }
    }
}
