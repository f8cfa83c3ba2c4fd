pragma ComponentBehavior: Bound
// The run button: the tool's action label with a play icon, filled with the primary colour.
import QtQuick
import QtQuick.Controls
import Tallyvane

FormButton {
    filled: true
    icon.source: Theme.icon("play")
}
