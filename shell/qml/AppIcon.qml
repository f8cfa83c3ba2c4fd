// One of the library's icons by its role name, tinted with one colour.
import QtQuick
import QtQuick.Controls.impl
import Tallyvane

IconImage {
    // The icon's role name: "language", "check", "upload".
    required property string role
    property int size: 24

    source: Theme.icon(role)
    sourceSize.width: size
    sourceSize.height: size
    width: size
    height: size
    color: Theme.onSurface
}
