// Above the result table: its title when the result has one table, the table chooser when
// it has several.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Item {
    id: heading

    // The shown table's title (translated here), the chooser's entries, one per table, and
    // the position of the shown table.
    required property string title
    required property var choices
    required property int shownIndex

    signal tableChosen(int index)
    signal tabbed(var event, bool forward)

    implicitHeight: choices.length > 1 ? chooser.implicitHeight : titleText.implicitHeight

    SectionHeading {
        id: titleText

        objectName: "tableTitle"
        width: heading.width
        visible: heading.choices.length <= 1
        text: I18n.tr(heading.title)
    }
    // Made only with two or more tables, so that a screen reader never hears a chooser that
    // is not shown.
    Repeater {
        id: chooser

        readonly property real implicitHeight: count > 0 ? itemAt(0).implicitHeight : 0

        model: heading.choices.length > 1 ? 1 : 0

        TableChooser {
            width: Math.min(heading.width, Math.max(implicitWidth, 240))
            choices: heading.choices
            shownIndex: heading.shownIndex
            onTableChosen: index => heading.tableChosen(index)
            onTabbed: (event, forward) => heading.tabbed(event, forward)
        }
    }
}
