// The header bar's Update button: takes no space until the update check for the tool has
// found a newer version, then opens the Update dialog. Building it starts the check, once
// the first frame is up.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyvane

Button {
    id: button

    // The tool whose version file is asked for ("tallyvane").
    required property string toolId

    objectName: "updateButton"
    visible: Update.available
    flat: true
    text: I18n.tr("Update")
    font.weight: Font.DemiBold
    Material.foreground: Theme.attention
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    // The dialog is made at its first opening: most starts never need it.
    onClicked: {
        if (!dialog) dialog = dialogType.createObject(button) as UpdateDialog
        dialog.open()
    }

    // The check waits for the first frame: setting up the network would delay it.
    Component.onCompleted: if (FirstFrame.drawn) Update.check(toolId)
    Connections {
        target: FirstFrame

        function onDrawnChanged() { Update.check(button.toolId) }
    }

    property UpdateDialog dialog: null
    Component {
        id: dialogType
        UpdateDialog {}
    }
}
