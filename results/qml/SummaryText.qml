// The result's summary sentence, translated as one text.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Label {
    // The sentence as the result holds it.
    required property string summary

    objectName: "summaryText"
    text: I18n.tr(summary)
    wrapMode: Text.Wrap
    font.pixelSize: 14
    lineHeight: 1.2
    color: Theme.onSurface
}
