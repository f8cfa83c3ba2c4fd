// The drop-down list of the result tables, shown when the result has two or more; each
// entry reads the table's title and its number of rows, as it stands.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

ComboBox {
    id: chooser

    // The entries ("Changes (7)") and the position of the shown table.
    required property var choices
    required property int shownIndex

    signal tableChosen(int index)

    objectName: "tableChooser"
    model: choices
    currentIndex: shownIndex
    implicitHeight: Theme.controlSize
    onActivated: index => tableChosen(index)
    Accessible.name: currentText
}
