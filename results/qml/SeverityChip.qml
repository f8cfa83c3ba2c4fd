// One severity chip: its label ("High 3"), translated, with a dot in the severity's colour, shown
// selected while the findings are filtered by its severity. Pressing it asks for the
// filter to be toggled; the selection itself follows the controller.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

AbstractButton {
    id: chip

    // A Severity value, its label as shown (translated), whether it is the filter, and the
    // colour of its dot.
    required property int severity
    required property string shownLabel
    required property bool selected
    property color dotColour: Theme.onSurfaceVariant
    // The chips of the choice by kind have no dot.
    property bool dotShown: true

    signal toggleRequested(int severity)

    checkable: false
    checked: selected
    focusPolicy: Qt.StrongFocus
    implicitHeight: 36
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 14
    text: shownLabel
    onClicked: toggleRequested(severity)
    Keys.onReturnPressed: toggleRequested(severity)
    Keys.onEnterPressed: toggleRequested(severity)

    Accessible.role: Accessible.CheckBox
    Accessible.name: shownLabel
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.selected: selected
    Accessible.onPressAction: toggleRequested(severity)
    Accessible.onToggleAction: toggleRequested(severity)

    contentItem: Row {  // qmllint disable
        id: row

        spacing: 8

        Rectangle {
            visible: chip.dotShown
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: chip.dotColour
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.shownLabel
            font.pixelSize: 14
            font.weight: chip.selected ? Font.DemiBold : Font.Normal
            color: chip.selected ? Theme.onPrimaryContainer : Theme.onSurface
        }
    }

    background: Rectangle {
        radius: 8
        color: chip.selected ? Theme.primaryContainer
             : chip.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.06)
             : "transparent"
        border.color: chip.visualFocus ? Theme.primary : chip.selected ? Theme.primaryContainer : Theme.outline
        border.width: chip.visualFocus ? 2 : 1
    }
}
