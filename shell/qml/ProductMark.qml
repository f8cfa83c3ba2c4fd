// The header bar's product mark: the tool's icon in white on the brand square, then the
// product's name over "by Orlenwick". Neither text is translated.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

RowLayout {
    id: mark

    // The tool's title ("Tallyvane") and its icon's role name ("id-badge").
    required property string title
    required property string iconName

    spacing: 12

    Rectangle {
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        radius: 8
        color: Theme.brand

        AppIcon {
            anchors.centerIn: parent
            role: mark.iconName
            size: 20
            color: "white"
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            objectName: "productTitle"
            Layout.fillWidth: true
            text: mark.title
            horizontalAlignment: Text.AlignLeft
            font.weight: Font.Bold
            font.pixelSize: 16
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: I18n.tr("by Orlenwick")
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12
            elide: Text.ElideRight
            color: Theme.onSurfaceVariant
        }
    }
}
