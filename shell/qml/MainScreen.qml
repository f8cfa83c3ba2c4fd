// The home screen: the header bar and the body. The body is a placeholder until the form
// panel and the results view arrive.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Page {
    id: screen

    objectName: "mainScreen"
    background: Rectangle { color: Theme.background }

    header: ToolBar {
        objectName: "headerBar"
        background: Rectangle { color: Theme.background }
        height: 64

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 0

            ProductMark {
                Layout.fillWidth: true
                title: Review.tool.title
                iconName: Review.tool.icon
            }
            UpdateButton {
                toolId: Review.tool.id
            }
            LanguageButton {}
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        Label {
            objectName: "tagline"
            Layout.fillWidth: true
            text: FrameLanguage.tr(Review.tool.tagline)
            font.weight: Font.ExtraBold
            font.pixelSize: 24
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: FrameLanguage.tr(Review.tool.description)
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
        }
        Item { Layout.fillHeight: true }
    }
}
