// The finding cards, 6 apart, with the count line under them when the findings that pass
// the filter are more than the cards shown.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tallyvane

Column {
    id: list

    // The findings: a model with the roles severity, title and detail, and the properties
    // count and countLine (Review.findings).
    required property var findingModel

    spacing: 6

    ResultStyle {
        id: style
    }

    Column {
        objectName: "findingCards"
        width: list.width
        spacing: 6
        Accessible.role: Accessible.List
        Accessible.name: I18n.tr("Findings")

        Repeater {
            objectName: "findingRepeater"
            model: list.findingModel

            FindingCard {
                required property int severity

                width: list.width
                severityName: style.severityName(severity)
                dotColour: style.severityColour(severity)
            }
        }
    }
    CountLine {
        objectName: "findingCountLine"
        width: list.width
        text: list.findingModel.countLine
    }
}
