pragma ComponentBehavior: Bound
// The note under the run button: the files stay on this device.
import QtQuick
import QtQuick.Controls
import Tallyvane

Label {
    text: I18n.tr("Your files are read on this device and never uploaded.")
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    font.pixelSize: 12
    color: Theme.onSurfaceVariant
}
