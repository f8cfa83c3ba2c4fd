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

    spacing: 8

    OutputButton {
        objectName: "reportButton"
        text: "Printable report"
        iconName: "print"
        keys: "Ctrl+P"
        onClicked: buttons.reportRequested()
    }
    OutputButton {
        objectName: "csvButton"
        visible: buttons.canExportCsv
        text: "Export CSV"
        iconName: "download"
        keys: "Ctrl+E"
        onClicked: buttons.csvRequested()
    }
}
