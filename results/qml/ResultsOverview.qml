// The top of a result: the metric cards, the summary 8 below them, the notices of what the
// check left out 8 below it, and the save buttons 12 below that.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

Column {
    id: overview

    signal reportRequested()
    signal csvRequested()

    // Places the parts now rather than at the next polish, so that the page's list measures
    // the overview at its true height when it fills the screen with a new result's entries.
    function settle(): void {
        metricGrid.forceLayout()
        buttons.forceLayout()
        forceLayout()
    }

    objectName: "resultsOverview"

    MetricGrid {
        id: metricGrid

        width: parent.width
        metrics: Results.metrics
    }
    SummaryText {
        width: parent.width
        topPadding: 8
        summary: Results.summary
    }
    Item {
        width: parent.width
        height: notices.visible ? notices.height + 8 : 0
        visible: notices.visible

        NoticeList {
            id: notices

            y: 8
            width: parent.width
            notices: Results.notices
        }
    }
    OutputButtons {
        id: buttons

        width: parent.width
        topPadding: 12
        canExportCsv: Results.shownTableIndex >= 0
        onReportRequested: overview.reportRequested()
        onCsvRequested: overview.csvRequested()
        onTabbed: (event, forward) => event.accepted = overview.ListView.view.stepFocus(forward)
    }
}
