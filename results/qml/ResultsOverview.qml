// The top of a result: the metric cards, the summary 8 below them and the save buttons 12
// below that.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tallyvane

ColumnLayout {
    id: overview

    signal reportRequested()
    signal csvRequested()

    objectName: "resultsOverview"
    spacing: 0

    MetricGrid {
        Layout.fillWidth: true
        metrics: Review.metrics
    }
    SummaryText {
        Layout.fillWidth: true
        Layout.topMargin: 8
        summary: Review.summary
    }
    OutputButtons {
        Layout.fillWidth: true
        Layout.topMargin: 12
        canExportCsv: Review.shownTableIndex >= 0
        onReportRequested: overview.reportRequested()
        onCsvRequested: overview.csvRequested()
    }
}
