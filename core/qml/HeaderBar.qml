pragma ComponentBehavior: Bound
// The header bar: the product mark, then on the right the Update and Language buttons and
// the tool actions (buttons when wide, the "More" menu when narrow).
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

ToolBar {
    id: bar

    // Whether the screen uses the wide layout.
    required property bool wide
    // The tool actions, in order.
    required property list<ToolAction> actions

    objectName: "headerBar"
    implicitHeight: 64
    background: Rectangle {
        color: Theme.background
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 0

        ProductMark {
            Layout.fillWidth: true
            title: Review.tool.title  // qmllint disable
            iconName: Review.tool.icon  // qmllint disable
        }
        UpdateButton {
            toolId: Review.tool.id  // qmllint disable
        }
        LanguageButton {}
        Repeater {
            model: bar.wide ? bar.actions : []

            ToolActionButton {}
        }
        OverflowMenuButton {
            objectName: "moreButton"
            visible: !bar.wide
            actions: bar.actions  // qmllint disable
        }
    }
}
