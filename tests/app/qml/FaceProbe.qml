import QtQml
import QtQml.Models
import Tallyvane

// Binds to the faces the way the screens do and calls them the way their controls do; the
// test reads its properties and delegates from C++.
QtObject {
    id: probe

    readonly property string runLabel: I18n.tr("Check payroll")
    readonly property string greeting: I18n.tr("Hello {name}, {name}!", { name: "Mira" })
    readonly property bool ready: Review.allInputsLoaded
    readonly property bool filterIsNone: Results.severityFilter === Severity.None
    readonly property bool filterIsHigh: Results.severityFilter === Severity.High
    readonly property int findingTotal: Results.findings.totalCount
    readonly property string findingLine: Results.findings.countLine
    readonly property int rowTotal: Results.rows.totalCount
    readonly property string rowLine: Results.rows.countLine
    readonly property string tableTitle: Results.rows.title
    readonly property var columns: Results.rows.columns
    readonly property var tableChoices: Results.tableChoices
    readonly property bool rightToLeft: Localisation.rightToLeft
    readonly property bool updateAvailable: Update.available
    readonly property string updateMessage: Update.message
    property SaveRequest pendingSave: null

    readonly property Instantiator fileCards: Instantiator {
        model: Review.inputs
        delegate: QtObject {
            required property string slotId
            required property string label
            required property string hint
            required property bool loaded
            required property string fileName
            required property string fileSummary
            required property int rowCount
            required property var headerKeys
            readonly property string title: I18n.tr(label)
        }
    }
    readonly property Instantiator editors: Instantiator {
        model: Review.fields
        delegate: QtObject {
            required property string fieldId
            required property string label
            required property int kind
            required property string value
            required property bool shown
            required property bool optional
            required property var entryKeys
            required property var entryTexts
            required property int chosenIndex
            required property string editorKey
            readonly property bool columnEditor: kind === OptionKind.Column
            readonly property bool numberEditor: kind === OptionKind.Number
        }
    }
    readonly property Instantiator metricCards: Instantiator {
        model: Results.metrics
        delegate: QtObject {
            required property string label
            required property string value
            required property int tone
            readonly property string shownLabel: I18n.tr(label)
            readonly property bool warns: tone === Tone.Warn
            readonly property bool good: tone === Tone.Good
        }
    }
    readonly property Instantiator chips: Instantiator {
        model: Results.severityChips
        delegate: QtObject {
            required property int severity
            required property int count
            required property bool selected
            required property string label
        }
    }
    readonly property Instantiator findingCards: Instantiator {
        model: Results.findings
        delegate: QtObject {
            required property int severity
            required property string title
            required property string detail
            readonly property bool high: severity === Severity.High
        }
    }
    readonly property Instantiator rowItems: Instantiator {
        model: Results.rows
        delegate: QtObject {
            required property int position
            required property var cells
            required property int severity
            readonly property bool tinted: severity !== Severity.None
        }
    }
    readonly property Instantiator languageItems: Instantiator {
        model: Localisation.languages
        delegate: QtObject {
            required property string code
            required property string nativeName
            required property bool current
        }
    }

    function loadSamples() { Review.loadSamples() }
    function checkWith(size: string) {
        Review.setValue("change", size)
        Review.run()
    }
    function toggleHigh() { Results.toggleSeverityFilter(Severity.High) }
    function search(text: string) { Results.setQuery(text) }
    function chooseTable(index: int) { Results.selectTable(index) }
    function pressPrintableReport() { pendingSave = Results.prepareReportSave() }
    function pressExportCsv() { pendingSave = Results.prepareCsvSave() }
    function chooseFile(file: url) {
        pendingSave.write(file, probe)
        pendingSave = null
    }
    function chooseLanguage(code: string) { Localisation.setLanguage(code) }
    function showUpdateButton() { Update.check(Review.tool.id) }
    function downloadUpdate() { Update.openInstaller() }
}
