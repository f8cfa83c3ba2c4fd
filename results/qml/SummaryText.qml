// The result's summary sentence, translated as one text.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Label {
    // The sentence as a text for I18n.tr: { key, values } (Results.summary). Its numbers are
    // values, so they read the same in every language.
    required property var summary

    objectName: "summaryText"
    text: summary.key ? I18n.tr(summary.key, summary.values) : ""
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    font.pixelSize: 14
    lineHeight: 1.2
    color: Theme.onSurface
}
