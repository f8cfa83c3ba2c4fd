// A heading inside the results: "Findings", or the title of the one result table.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Label {
    wrapMode: Text.Wrap
    font.pixelSize: 16
    font.weight: Font.Bold
    color: Theme.onSurface
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
