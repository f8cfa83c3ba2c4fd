// The options card: one editor per option field that is shown at present (a column field
// once its slot holds a table, every other field always), in the tool's order. Hidden
// while no field is shown.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

FormCard {
    id: card

    // The option fields: Review.fields.
    required property var fields

    contentHeight: column.implicitHeight
    visible: {
        for (let i = 0; i < editors.count; ++i) {
            const editor = editors.itemAt(i)
            if (editor && editor.shown)
                return true
        }
        return false
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        Repeater {
            id: editors

            model: card.fields

            // Only the editor of the field's kind is built, and only while the field is shown.
            delegate: Loader {
                id: slot

                required property string fieldId
                required property string label
                required property int kind
                required property bool shown
                required property string value
                required property var entryKeys
                required property var entryTexts
                required property int chosenIndex
                required property string editorKey

                objectName: "editor-" + fieldId
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                active: shown
                visible: shown
                sourceComponent: kind === OptionKind.Number ? numberEditor : dropDownEditor

                Component {
                    id: numberEditor

                    NumberEditor {
                        label: I18n.tr(slot.label)  // qmllint disable
                        value: slot.value  // qmllint disable
                        identity: slot.editorKey  // qmllint disable
                        onEdited: (text) => Review.setValue(slot.fieldId, text)
                    }
                }
                // Column and choice fields.
                Component {
                    id: dropDownEditor

                    DropDownEditor {
                        label: I18n.tr(slot.label)  // qmllint disable
                        entries: slot.entryTexts  // qmllint disable
                        chosenIndex: slot.chosenIndex  // qmllint disable
                        onChosen: (index) => Review.setValue(slot.fieldId, slot.entryKeys[index])
                    }
                }
            }
        }
    }
}
