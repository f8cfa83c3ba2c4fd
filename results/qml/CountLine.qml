// A small muted line that says how many more items exist than are shown; shown as it
// stands, and only when there is something to say.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Label {
    visible: text !== ""
    wrapMode: Text.Wrap
    font.pixelSize: 12
    color: Theme.onSurfaceVariant
}
