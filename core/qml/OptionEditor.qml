pragma ComponentBehavior: Bound
// What every option editor shares: the field's label above the control that edits it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

ColumnLayout {
    id: editor

    // The field's label, translated already.
    required property string label

    spacing: 6

    Label {
        Layout.fillWidth: true
        text: editor.label
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        font.weight: Font.Medium
        color: Theme.onSurface
    }
}
