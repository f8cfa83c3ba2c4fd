pragma ComponentBehavior: Bound
// The card of one input slot: its step disc and title, the loaded file's name and row count
// (or the slot's hint while empty), and the button that picks a file. A file dropped on the
// card is offered the same way.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

FormCard {
    id: card

    // The slot's position counted from 1.
    required property int step
    // The slot's title and its hint while empty, translated when shown.
    required property string label
    required property string hint
    // Whether the slot holds a table, and the line that names it, "sample-prev.csv · 5 rows",
    // as a text for I18n.tr ({ key, values }).
    required property bool loaded
    required property var fileSummary
    // The keys that pick a file for this slot, shown in the button's tooltip ("Ctrl+O").
    property string shortcutText

    // The user asked to pick a file, or dropped one on the card.
    signal chooseRequested()
    signal fileDropped(url fileUrl)

    contentHeight: column.implicitHeight
    highlighted: dropArea.containsDrag

    Accessible.role: Accessible.Grouping
    Accessible.name: I18n.tr(label)

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            StepDisc {
                step: card.step
                done: card.loaded
            }
            Label {
                objectName: "cardTitle"
                Layout.fillWidth: true
                text: I18n.tr(card.label)
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
                color: Theme.onSurface
            }
        }
        Label {
            objectName: "fileLine"
            Layout.fillWidth: true
            text: card.loaded ? I18n.tr(card.fileSummary.key, card.fileSummary.values) : I18n.tr(card.hint)
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: card.loaded ? Theme.onSurface : Theme.onSurfaceVariant
        }
        FormButton {
            objectName: "chooseButton"
            text: card.loaded ? I18n.tr("Replace file") : I18n.tr("Choose CSV or XLSX")
            icon.source: Theme.icon(card.loaded ? "swap" : "upload")
            Accessible.description: I18n.tr(card.label)
            ToolTip.visible: hovered && card.shortcutText !== ""
            ToolTip.delay: 600
            ToolTip.text: card.shortcutText
            onClicked: card.chooseRequested()
        }
    }

    DropArea {
        id: dropArea

        anchors.fill: parent
        anchors.margins: -card.padding
        onEntered: (drag) => { drag.accepted = drag.hasUrls }
        onDropped: (drop) => {
            if (!drop.hasUrls)
                return
            drop.accept(Qt.CopyAction)
            card.fileDropped(drop.urls[0])
        }
    }
}
