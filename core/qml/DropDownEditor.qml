pragma ComponentBehavior: Bound
// The editor of a column or choice option: a drop-down list of entries, each on one line and
// cut with an ellipsis. It always shows the entry that the controller reports as chosen, and a
// placeholder when none is: the box's own current entry never stands in for the controller's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

OptionEditor {
    id: editor

    // The entries' texts, shown as they stand ("(none)", "employee", ...).
    required property var entries
    // The entry shown as chosen; -1 for none.
    required property int chosenIndex
    // Shown, muted, while no entry is chosen.
    property string placeholder: I18n.tr("Choose a column")
    readonly property bool hasChoice: chosenIndex >= 0 && chosenIndex < box.count

    // The user chose the entry at `index`.
    signal chosen(int index)

    function showChosen() {
        box.currentIndex = Qt.binding(() => editor.chosenIndex)
    }

    ComboBox {
        id: box

        objectName: "dropDown"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        implicitHeight: 48
        model: editor.entries
        currentIndex: editor.chosenIndex
        // A ComboBox moves to its first entry by itself when its list arrives: the shown text
        // follows the controller's choice instead.
        displayText: editor.hasChoice ? editor.entries[editor.chosenIndex] : editor.placeholder
        Accessible.name: editor.label
        Accessible.description: displayText

        // A new list of entries moves the box's own choice, and the list and the chosen entry
        // arrive one after the other: once both are in, show the controller's choice again.
        onModelChanged: Qt.callLater(editor.showChosen)  // qmllint disable
        // The box's own current entry may already be the one chosen (see displayText): the
        // activation is passed on whatever the box thinks is current.
        onActivated: (index) => {
            editor.chosen(index)
            // Show what the controller chose, even where two entries share a key.
            editor.showChosen()
        }

        contentItem: Label {
            leftPadding: 12
            rightPadding: box.indicator.width + 4
            text: box.displayText
            elide: Text.ElideRight
            maximumLineCount: 1
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            color: editor.hasChoice ? Theme.onSurface : Theme.onSurfaceVariant
        }

        background: FieldOutline {
            focused: box.activeFocus
        }

        delegate: MenuItem {
            id: entry

            required property int index
            required property string modelData

            width: ListView.view ? ListView.view.width : implicitWidth
            text: modelData
            highlighted: box.highlightedIndex === index
            contentItem: Label {
                text: entry.modelData
                elide: Text.ElideRight
                maximumLineCount: 1
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                color: Theme.onSurface
            }
        }
    }
}
