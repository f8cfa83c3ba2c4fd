pragma ComponentBehavior: Bound
// One of the tool actions of the header bar: `text` is its label (translated), `icon` makes
// the wide layout show it as an icon button, triggering it does what it does.
import QtQuick
import QtQuick.Controls

Action {
    // The text of its entry in the overflow menu; the label when empty.
    property string menuText
}
