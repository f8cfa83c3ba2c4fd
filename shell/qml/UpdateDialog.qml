// The Update dialog: names the newer version and offers its installer in the browser.
// Closing it in any way but "Download update" is "Later".
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

Dialog {
    id: dialog

    objectName: "updateDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    // The width comes from the window and the height from the wrapped message; the title and
    // the buttons sit in the content, so no header or footer feeds the size back.
    width: Math.min(480, parent ? parent.width - 48 : 480)
    padding: 24
    modal: true
    title: I18n.tr("Update available")
    header: null
    Material.background: Theme.surface

    contentItem: Column {
        spacing: 16

        Label {
            width: dialog.availableWidth
            text: dialog.title
            font.pixelSize: 20
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
        Label {
            objectName: "updateMessage"
            width: dialog.availableWidth
            text: Update.message
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
        }
        // "Later", then "Download update", at the end of the row.
        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "laterButton"
                flat: true
                text: I18n.tr("Later")
                Accessible.onPressAction: if (enabled) clicked()
                Keys.onReturnPressed: if (enabled) clicked()
                onClicked: dialog.close()
            }
            Button {
                objectName: "downloadButton"
                highlighted: true
                text: I18n.tr("Download update")
                focus: true
                Accessible.onPressAction: if (enabled) clicked()
                Keys.onReturnPressed: if (enabled) clicked()
                font.weight: Font.DemiBold
                onClicked: {
                    dialog.close()
                    Update.openInstaller()
                }
            }
        }
    }
}
