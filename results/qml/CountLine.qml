// A small muted line that says how many more items exist than are shown, translated, and
// shown only when there is something to say.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Label {
    // The line as a text for I18n.tr: { key, values }, with an empty key for none.
    required property var line

    visible: text !== ""
    text: line.key ? I18n.tr(line.key, line.values) : ""
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    font.pixelSize: 12
    color: Theme.onSurfaceVariant
}
