pragma ComponentBehavior: Bound
// The disc at the start of a file card: the step's number while the slot waits for its file,
// a white check mark on the good status colour once the file is loaded.
import QtQuick
import QtQuick.Controls
import Tallyvane

Rectangle {
    id: disc

    // The step's number, counted from 1.
    required property int step
    // Whether the slot holds a table.
    required property bool done

    implicitWidth: 26
    implicitHeight: 26
    radius: 13
    color: done ? Theme.status.good : Theme.surfaceVariant

    Accessible.role: Accessible.StaticText
    Accessible.name: done ? I18n.tr("Loaded") : I18n.tr("Step {n}", { n: String(disc.step) })

    Label {
        anchors.centerIn: parent
        visible: !disc.done
        text: I18n.number(String(disc.step))
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Theme.onSurfaceVariant
        Accessible.ignored: true
    }

    AppIcon {
        anchors.centerIn: parent
        visible: disc.done
        role: "check"
        size: 16
        color: "white"
    }
}
