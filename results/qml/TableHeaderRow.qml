// The result table's header row: the column headings, translated, in bold; moved sideways
// with the whole table.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: header

    // The column headings as the result holds them.
    required property var headings
    required property TableColumns columns

    implicitHeight: cellRow.implicitHeight
    color: Theme.surfaceVariant
    clip: true
    Accessible.role: Accessible.Row

    SideRow {
        id: cellRow

        columns: header.columns

        Repeater {
            model: header.headings

            Label {
                required property string modelData
                required property int index

                width: header.columns.widths[index] ?? 0
                leftPadding: header.columns.cellPadding
                rightPadding: header.columns.cellPadding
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
