pragma ComponentBehavior: Bound
// The results screen of the narrow layout: a top bar with the back button and the tool's
// results label ("Results", shown as it stands), over the results view.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Page {
    id: page

    objectName: "resultsScreen"
    background: Rectangle {
        color: Theme.background
    }

    // Returns to the main screen as it was.
    function goBack() {
        if (StackView.view && StackView.view.currentItem === page)
            StackView.view.pop()
    }

    Shortcut {
        sequences: [StandardKey.Back, "Escape"]  // qmllint disable
        enabled: page.StackView.status === StackView.Active
        onActivated: page.goBack()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            implicitHeight: 64
            background: Rectangle {
                color: Theme.background
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 16
                spacing: 8

                ToolButton {
                    id: back

                    objectName: "backButton"
                    focus: true
                    ToolTip.visible: hovered || visualFocus
                    ToolTip.delay: 600
                    ToolTip.text: I18n.tr("Back")
                    Accessible.name: I18n.tr("Back")
                    Accessible.onPressAction: if (enabled) clicked()
                    Keys.onReturnPressed: if (enabled) clicked()
                    Keys.onEnterPressed: if (enabled) clicked()
                    onClicked: page.goBack()

                    // The arrow points back in the reading direction.
                    contentItem: AppIcon {
                        role: "back"
                        size: 24
                        mirror: back.mirrored
                        fillMode: Image.PreserveAspectFit
                        horizontalAlignment: Image.AlignHCenter
                    }
                }
                Label {
                    objectName: "resultsTitle"
                    Layout.fillWidth: true
                    text: Review.tool.resultsLabel  // qmllint disable
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.onSurface
                    Accessible.role: Accessible.Heading
                }
            }
        }

        ResultsArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
