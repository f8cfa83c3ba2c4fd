pragma ComponentBehavior: Bound
// The outlined border of an input field, corners of 10; thicker and in the primary colour
// while the field has the focus.
import QtQuick
import Tallyvane

Rectangle {
    // Whether the field has the keyboard focus.
    property bool focused: false

    implicitHeight: 48
    radius: Theme.controlRadius
    color: "transparent"
    border.width: focused ? 2 : 1
    border.color: focused ? Theme.primary : Theme.outline
}
