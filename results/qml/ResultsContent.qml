// The blocks of a result, top to bottom: metric cards, summary, save buttons, findings
// (heading, chips, cards) when there are any, and the shown table (heading or chooser,
// search box, rows) when there is one.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tallyvane

ColumnLayout {
    id: content

    readonly property bool hasFindings: Review.severityChips.count > 0
    readonly property bool hasTable: Review.shownTableIndex >= 0

    signal reportRequested()
    signal csvRequested()

    objectName: "resultsContent"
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
        canExportCsv: content.hasTable
        onReportRequested: content.reportRequested()
        onCsvRequested: content.csvRequested()
    }

    SectionHeading {
        objectName: "findingsHeading"
        Layout.fillWidth: true
        Layout.topMargin: 16
        visible: content.hasFindings
        text: I18n.tr("Findings")
    }
    SeverityChips {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: content.hasFindings
        chipModel: Review.severityChips
        onToggleRequested: severity => Review.toggleSeverityFilter(severity)
    }
    FindingList {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: content.hasFindings
        findingModel: Review.findings
    }

    TableHeading {
        Layout.fillWidth: true
        Layout.topMargin: 16
        visible: content.hasTable
        title: Review.rows.title
        choices: Review.tableChoices
        shownIndex: Review.shownTableIndex
        onTableChosen: index => Review.selectTable(index)
    }
    SearchBox {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: content.hasTable
        query: Review.query
        onQueryEdited: text => Review.setQuery(text)
    }
    ResultTable {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: content.hasTable
        rowModel: Review.rows
    }
}
