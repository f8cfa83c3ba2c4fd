pragma ComponentBehavior: Bound
// The editor of a number option: a one-line text box that keeps its own text while it is
// shown and passes every change on, trimmed of white space at both ends. Nothing filters
// or judges what is typed; the analysis reads the text.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

OptionEditor {
    id: editor

    // The value the controller holds for the field.
    required property string value
    // The box's identity ("change-2"): when it changes, the box starts again from `value`.
    required property string identity

    // The box's text changed; `text` is trimmed.
    signal edited(string text)

    // The box starts again from the stored value when its identity changes, and whenever
    // the stored value no longer matches what the box shows (the defaults restored while
    // the box stays on screen, e.g. by "Sample" with both files loaded).
    onIdentityChanged: box.text = value
    onValueChanged: {
        if (value !== WhiteSpace.trimmed(box.text))
            box.text = value
    }
    Component.onCompleted: box.text = value

    TextField {
        id: box

        objectName: "numberBox"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        leftPadding: 12
        rightPadding: 12
        implicitHeight: 48
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // A numeric keyboard with a decimal separator; no validator.
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        color: Theme.onSurface
        Accessible.name: editor.label

        onTextEdited: editor.edited(WhiteSpace.trimmed(text))

        background: FieldOutline {
            focused: box.activeFocus
        }
    }
}
