// What the check left out or could not read, under the summary: one line per notice, each a
// sentence translated as a whole beside an icon in the warn colour. Nothing while there is none.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Column {
    id: list

    // The notices: Results.notices, each { key, values, slot }.
    required property var notices

    objectName: "noticeList"
    spacing: 6
    visible: notices.length > 0

    Repeater {
        model: list.notices

        Rectangle {
            id: notice

            required property var modelData
            required property int index

            readonly property color tone: Theme.status.warn

            objectName: "notice" + index
            width: list.width
            implicitHeight: row.implicitHeight + 16
            radius: 8
            color: Qt.rgba(tone.r, tone.g, tone.b, 0.08)
            border.width: 1
            border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.4)
            Accessible.role: Accessible.StaticText
            Accessible.name: noticeText.text

            RowLayout {
                id: row

                anchors.fill: parent
                anchors.margins: 8
                anchors.leftMargin: 10
                spacing: 8

                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    role: "error"
                    size: 18
                    color: notice.tone
                }
                Label {
                    id: noticeText

                    objectName: "noticeText"
                    Layout.fillWidth: true
                    text: I18n.tr(notice.modelData.key, notice.modelData.values)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: Theme.onSurface
                }
            }
        }
    }
}
