pragma ComponentBehavior: Bound
// The home screen: the header bar over the form panel, with the results view beside the form
// when the window is wide (980 pixels and more). When narrow, a successful run opens the
// results screen on top.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Page {
    id: screen

    // The layout follows the width: wide from 980 logical pixels on. Before the screen has its
    // size it takes the window's, so that it is not first built in the narrow layout.
    readonly property bool wide: (width > 0 ? width : Window.width) >= 980
    // Runs started here whose outcome has not arrived yet.
    property int pendingRuns: 0

    // Runs the check when the run button takes a press; a success in the narrow layout
    // opens the results screen.
    function runCheck() {
        if (!form.runEnabled)
            return
        ++pendingRuns
        Review.run()
    }
    function openResults() {
        if (StackView.view && StackView.status === StackView.Active)
            StackView.view.push(Qt.resolvedUrl("ResultsScreen.qml"))
    }

    // A window narrowed with a result on screen opens the results screen, so that the result
    // stays where the user was looking; Back leads to the form, which offers the way back.
    onWideChanged: if (!wide && Results.hasResult) openResults()

    objectName: "mainScreen"
    background: Rectangle {
        color: Theme.background
    }

    Connections {
        target: Review
        function onRunFinished(succeeded: bool) {
            if (screen.pendingRuns === 0)
                return
            --screen.pendingRuns
            if (succeeded && !screen.wide)
                screen.openResults()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderBar {
            Layout.fillWidth: true
            wide: screen.wide
            // The tool actions, in this order.
            actions: [
                ToolAction {
                    objectName: "sampleAction"
                    text: I18n.tr("Sample")
                    menuText: I18n.tr("Load sample")
                    onTriggered: Review.loadSamples()
                },
                ToolAction {
                    objectName: "startOverAction"
                    text: I18n.tr("Start over")
                    icon.source: Theme.icon("restart")
                    onTriggered: Review.startOver()
                }
            ]
        }

        Item {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true

            FormPanel {
                id: form

                objectName: "formPanel"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: screen.wide ? 440 : body.width
                shortcutsEnabled: screen.visible
                resultsOffered: !screen.wide && Results.hasResult
                onRunRequested: screen.runCheck()
                onResultsRequested: screen.openResults()
            }
            Rectangle {
                id: divider

                anchors.left: form.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                visible: screen.wide
                color: Theme.outlineVariant
            }
            Loader {
                anchors.left: divider.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                // Built only while it is on screen; the results screen has its own.
                active: screen.wide
                source: "ResultsArea.qml"
            }
        }
    }
}
