// Above the table's rows: the heading (or chooser) 16 below the findings, the search box 8
// below it and the header row 8 below that. When the table is wider than the page the
// header row takes the keyboard focus and the arrow keys move the table sideways.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Column {
    id: head

    required property TableColumns columns

    // Gives the search box the keyboard focus.
    function focusSearch(): void { search.forceActiveFocus(Qt.ShortcutFocusReason) }

    topPadding: 16
    spacing: 8

    TableHeading {
        width: head.width
        title: Results.rows.title
        choices: Results.tableChoices
        shownIndex: Results.shownTableIndex
        onTableChosen: index => Results.selectTable(index)
        onTabbed: (event, forward) => event.accepted = head.ListView.view.stepFocus(forward)
    }
    SearchBox {
        id: search

        width: head.width
        query: Results.query
        onQueryEdited: text => Results.setQuery(text)
        Keys.onTabPressed: event => event.accepted = head.ListView.view.stepFocus(true)
        Keys.onBacktabPressed: event => event.accepted = head.ListView.view.stepFocus(false)
    }
    TableHeaderRow {
        objectName: "tableHeaderRow"
        width: head.width
        headings: Results.rows.columns
        columns: head.columns
        activeFocusOnTab: head.columns.maxOffset > 0
        Accessible.name: I18n.tr(Results.rows.title)
        Keys.onTabPressed: event => event.accepted = head.ListView.view.stepFocus(true)
        Keys.onBacktabPressed: event => event.accepted = head.ListView.view.stepFocus(false)
        // Down goes on to the rows under the header, as Tab does.
        Keys.onDownPressed: event => event.accepted = head.ListView.view.stepFocus(true)
        Keys.onLeftPressed: head.columns.scrollBy(LayoutMirroring.enabled ? 40 : -40)
        Keys.onRightPressed: head.columns.scrollBy(LayoutMirroring.enabled ? -40 : 40)

        Rectangle {
            anchors.fill: parent
            visible: parent.activeFocus
            color: "transparent"
            border.color: Theme.primary
            border.width: 2
        }
    }
}
