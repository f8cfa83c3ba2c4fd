// The drop-down list of the result tables, shown when the result has two or more; each
// entry reads the table's title and its number of rows, translated.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

ComboBox {
    id: chooser

    // The entries ("Changes (7)") as texts for I18n.tr, { key, values } with the table's
    // title in `table`, and the position of the shown table.
    required property var choices
    required property int shownIndex

    signal tableChosen(int index)
    // Tab or Shift+Tab on the chooser, for the page to move the focus past entries out of sight.
    signal tabbed(var event, bool forward)

    objectName: "tableChooser"
    Keys.onTabPressed: event => tabbed(event, true)
    Keys.onBacktabPressed: event => tabbed(event, false)
    model: choices.map(choice => I18n.tr(choice.key, { table: I18n.tr(choice.values.table), rows: choice.values.rows }))
    currentIndex: shownIndex
    implicitHeight: Theme.controlSize
    onActivated: index => tableChosen(index)
    Accessible.name: currentText
}
