// The two save buttons side by side: "Printable report" always, "Export CSV" only when a
// result table is shown. Their labels are shown as they stand.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

Flow {
    id: buttons

    // Whether there is a shown table to export.
    required property bool canExportCsv

    signal reportRequested()
    signal csvRequested()
    // Tab or Shift+Tab on a button, for the page to move the focus past entries out of sight.
    signal tabbed(var event, bool forward)

    spacing: 8

    OutputButton {
        objectName: "reportButton"
        text: "Printable report"
        iconName: "print"
        keys: "Ctrl+P"
        onClicked: buttons.reportRequested()
        Keys.onTabPressed: event => buttons.tabbed(event, true)
        Keys.onBacktabPressed: event => buttons.tabbed(event, false)
    }
    OutputButton {
        objectName: "csvButton"
        visible: buttons.canExportCsv
        text: "Export CSV"
        iconName: "download"
        keys: "Ctrl+E"
        onClicked: buttons.csvRequested()
        Keys.onTabPressed: event => buttons.tabbed(event, true)
        Keys.onBacktabPressed: event => buttons.tabbed(event, false)
    }
}
