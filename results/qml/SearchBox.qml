// The row search: a single-line text box with a search icon. It always shows the query it
// is given and reports every change the user makes, as typed.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

TextField {
    id: box

    // The search text held by the controller.
    required property string query

    signal queryEdited(string text)

    objectName: "searchBox"
    placeholderText: I18n.tr("Search rows")
    // The icon stands at the start of the line, on the right in a mirrored layout.
    leftPadding: LayoutMirroring.enabled ? 14 : 44
    rightPadding: LayoutMirroring.enabled ? 44 : 14
    implicitHeight: Theme.controlSize
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText
    horizontalAlignment: LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
    onTextEdited: queryEdited(text)
    Component.onCompleted: text = query
    onQueryChanged: if (text !== query) text = query

    ToolTip.visible: hovered && !activeFocus
    ToolTip.delay: 600
    ToolTip.text: shortcut.nativeText
    Accessible.name: placeholderText
    Accessible.description: shortcut.nativeText

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Theme.controlSize
        radius: Theme.controlRadius
        color: "transparent"
        border.color: box.activeFocus ? Theme.primary : Theme.outline
        border.width: box.activeFocus ? 2 : 1
    }

    AppIcon {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        role: "search"
        size: 20
        color: Theme.onSurfaceVariant
        Accessible.ignored: true
    }

    // Names Ctrl+F for the tooltip; the page answers it (it brings the search into view and
    // focus), also while the box is scrolled out of sight and not built.
    Shortcut {
        id: shortcut

        sequence: "Ctrl+F"
        enabled: false
    }
}
