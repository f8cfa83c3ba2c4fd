// What the results region shows before there is a result: the tool's icon, a title and a
// two-line hint, centred.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Item {
    id: emptyState

    // The tool's icon by its role name ("id-badge").
    required property string iconName

    objectName: "resultsEmptyState"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, emptyState.width - 2 * 32)
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            role: emptyState.iconName
            size: 56
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }
        Label {
            objectName: "emptyTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.tr("Your results will appear here")
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Theme.onSurface
        }
        Label {
            objectName: "emptyHint"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.tr("Add your file, check the options and run.\nTry \"Sample\" to see how it works.")
            color: Theme.onSurfaceVariant
        }
    }
}
