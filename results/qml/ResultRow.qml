// One row of the result table: its cells as they stand, each at most two lines high and cut
// with an ellipsis, on a tint of the row's severity; moved sideways with the whole table.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: row

    required property int indexInPart
    required property var cells
    required property int severity
    // How many rows the table shows.
    required property int count
    // The table's column widths and sideways offset, and the page's severity colours.
    required property TableColumns columns
    required property ResultStyle style

    // Gives the row the keyboard focus; the page moves it on to the other rows (see PageFocus).
    function takeFocus(reason: int): void { forceActiveFocus(reason) }

    implicitHeight: cellRow.implicitHeight + 1
    color: style.rowTint(severity)
    clip: true

    Accessible.role: Accessible.Row
    Accessible.name: cells.join(", ")
    // The severity, when the row has one, and the row's place among the shown rows.
    Accessible.description: severity === Severity.None
                            ? I18n.tr("Row {position} of {count}", { position: indexInPart + 1, count: count })
                            : I18n.tr("{severity}. Row {position} of {count}",
                                      { severity: style.severityName(severity), position: indexInPart + 1, count: count })
    Accessible.focusable: true
    // Left and Right move the table sideways, as on the header row.
    Keys.onLeftPressed: columns.scrollBy(LayoutMirroring.enabled ? 40 : -40)
    Keys.onRightPressed: columns.scrollBy(LayoutMirroring.enabled ? -40 : 40)
    Keys.onPressed: event => event.accepted = ListView.view.entryKey(event, "row", indexInPart, height)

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
    Rectangle {
        anchors.fill: parent
        visible: row.activeFocus
        color: "transparent"
        border.color: Theme.primary
        border.width: 2
    }
}
